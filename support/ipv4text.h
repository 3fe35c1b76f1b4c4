#pragma once

#include <QString>

// IPv4 addresses as operators type them: four decimal octets joined by dots.
// The address entries of the program and of the device plug-in check their
// fields the same way.
namespace Ipv4Text {

// TEXT is a whole decimal number from 0 to 255 ("007" included); an empty
// text, a sign, blanks or other digits are not.
bool isOctet(const QString &text);
// TEXT is four octets joined by dots, as typed: "10.0.0.007" is one,
// "10.0.0" and "10.0.0.256" are not.
bool isAddress(const QString &text);

} // namespace Ipv4Text
