/*
 * Gathers the differing bits of every byte pair without stopping early; unequal lengths return at
 * once.
 */
#include "secretcompare.h"

bool SecretCompare::equal(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}
