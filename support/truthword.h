#pragma once

#include <QStringView>

#include <optional>

// The yes/no words that devices, stored files and action conditions use for
// a truth value: "true", "1", "yes", "on" and "false", "0", "no", "off".
namespace TruthWord {

// WORD's truth value, compared as given (callers trim and lower it when they
// accept other spellings); nothing for any other word.
std::optional<bool> parse(QStringView word);

} // namespace TruthWord
