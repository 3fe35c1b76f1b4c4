/*
 * Decides which protocol description the model holds and when the payload has to be identified
 * again. The variant that fromSetupAnswer reads from an answer is the one select loads into the
 * model; misfits then checks received blocs against that model and remembers the one that does not
 * fit. identified closes the round: it excuses that bloc, or forgets all excuses when the variant
 * changed.
 */
#include "payloadvariant.h"

#include <device/protocol/apptalvekprotocol.h>

namespace {

const PayloadVariant::Files kOstrel {":/protocols/Ressources/protocols/OstrelV2.json",
                                     "RodevoZedaruver/configActionOstrel.json",
                                     ":/protocols/Ressources/profiles/configActionOstrel.json", "Ostrel",
                                     "************** PROTOCOL DETECTED OstrelV2 **************"};
const PayloadVariant::Files kZephral {":/protocols/Ressources/protocols/ZephralXL8V2.json",
                                      "RodevoZedaruver/configActionZephral.json",
                                      ":/protocols/Ressources/profiles/configActionZephral.json", "Zephral",
                                      "************** PROTOCOL DETECTED ZephralXL8V2 **************"};

// The set-up request asks class 0 for its bloc 0x80.
constexpr uchar kAnswerClass = 0x00;
constexpr uchar kAnswerBloc = 0x80;
constexpr int kZephralAnswerSize = 18;

} // namespace

const PayloadVariant::Files &PayloadVariant::files(Variant variant)
{
    return variant == Variant::Zephral ? kZephral : kOstrel;
}

std::optional<PayloadVariant::Variant> PayloadVariant::fromSetupAnswer(const QByteArray &payload)
{
    // The size test comes first because the bytes at 0, 2 and 3 are read after it. A message 00 xx
    // 00 80 with 14 more bytes is 18 long and tells Zephral; with any other length it tells
    // Ostrel.
    if (payload.size() < 4 || payload.at(0) != 0x00 || uchar(payload.at(2)) != kAnswerClass
        || uchar(payload.at(3)) != kAnswerBloc)
        return std::nullopt;
    return payload.size() == kZephralAnswerSize ? Variant::Zephral : Variant::Ostrel;
}

bool PayloadVariant::select(Variant variant, AppTalvekProtocol &model)
{
    if (m_loaded && m_current == variant)
        return true;
    // The variant is noted even when its description cannot be read; m_loaded is then false, so
    // the next select tries the file again.
    m_current = variant;
    m_loaded = model.parseProtocolFile(QString::fromLatin1(files(variant).resource));
    m_reloaded = true;
    m_classes.clear();
    const QMap<quint16, BlocDescription> blocs = model.blocs();
    for (const BlocDescription &bloc : blocs)
        m_classes.insert(bloc.classCode);
    return m_loaded;
}

bool PayloadVariant::takeReloaded()
{
    const bool reloaded = m_reloaded;
    m_reloaded = false;
    return reloaded;
}

bool PayloadVariant::misfits(AppTalvekProtocol &model, uchar classCode, uchar blocId, int length)
{
    if (!m_loaded || !m_classes.contains(classCode))
        return false;
    // Class 1 with bloc 0x80 gives 1 * 256 + 128 = 384. No two pairs share a key and no key is
    // negative, which leaves -1 free to mean no suspect.
    const int key = int(classCode) * 256 + blocId;
    if (m_excused.contains(key))
        return false;
    // A bloc shorter than its description is read as far as it goes; one
    // the description does not have, or longer than it, is another
    // product's.
    const BlocDescription *bloc = model.blocByCode(classCode, blocId);
    if (bloc && (bloc->variableSize || quint32(length) <= bloc->fixedSize))
        return false;
    // Only the latest misfit is kept: an earlier one not yet settled is not excused and may ask
    // again.
    m_suspect = key;
    return true;
}

void PayloadVariant::identified(bool variantChanged)
{
    // Excuses were granted against the former description and mean nothing under a new one.
    if (variantChanged)
        m_excused.clear();
    else if (m_suspect >= 0)
        m_excused.insert(m_suspect);
    m_suspect = -1;
}
