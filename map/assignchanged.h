#pragma once

// The setters' rule of the map classes: assign only a changed value, then
// emit the notify signal. For doubles a NaN compares unequal to everything,
// so it always counts as a change. True when the value was assigned.
template<typename Owner, typename T>
bool assignChanged(Owner *owner, T &member, const T &value, void (Owner::*notify)())
{
    if (member == value)
        return false;
    member = value;
    Q_EMIT(owner->*notify)();
    return true;
}
