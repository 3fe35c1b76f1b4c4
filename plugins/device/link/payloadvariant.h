#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

class AppTalvekProtocol;

// Which protocol variant of the payload the link's model holds, and whether
// what the payload sends still fits it.
//
// A variant is read into the model only when it is not the one already
// there: a payload identified again as the same product keeps the model, its
// item values and the link's profiles. A received bloc that the loaded
// description of its class lacks, or that is longer than described (another
// product answering at the same address), makes the link identify the
// payload again, once per bloc: a bloc that still does not fit after the
// payload was found to be the same product is taken as it comes from then
// on.
class PayloadVariant
{
public:
    enum class Variant { Ostrel, Zephral };

    struct Files
    {
        const char *resource;
        const char *profile;
        const char *shippedProfile;
        const char *product;
        const char *detectedLine;
    };
    static const Files &files(Variant variant);

    // The variant that an answer to the link's set-up request tells, or none
    // when the message is not that answer (a status the payload streams on
    // its own, say): only the Zephral status bloc 0x80 makes an 18-byte
    // message.
    static std::optional<Variant> fromSetupAnswer(const QByteArray &payload);

    // Reads the variant's description into model unless it is already
    // there. True when the variant's description is in the model.
    bool select(Variant variant, AppTalvekProtocol &model);
    Variant current() const { return m_current; }
    // True once after a select() that read a description: the link then
    // announces its profiles again.
    bool takeReloaded();

    // Whether the sub-message of classCode and blocId, length bytes long
    // from its class byte on, calls for identifying the payload again.
    bool misfits(AppTalvekProtocol &model, uchar classCode, uchar blocId, int length);
    // The identification that a misfit asked for is over.
    void identified(bool variantChanged);

private:
    Variant m_current = Variant::Ostrel;
    bool m_loaded = false;
    bool m_reloaded = false;
    // Class codes of the loaded descriptions: blocs of other classes are
    // not the variant's business.
    QSet<uchar> m_classes;
    int m_suspect = -1;
    QSet<int> m_excused;
};
