#pragma once

#include <QString>

// The key patterns of the editor descriptor file: a glob matched against the
// whole key, in which `*` stands for any run of characters other than `/`,
// `?` for any one character other than `/`, and brackets for a set of
// characters (`!` first negates it, `a-z` is a range, a `]` first is a
// member). A `[` without its `]` is an ordinary character.
namespace DescriptorPattern {

bool matches(const QString &pattern, const QString &key);

} // namespace DescriptorPattern
