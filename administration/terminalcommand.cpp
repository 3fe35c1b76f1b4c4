#include "terminalcommand_p.h"

#include "administrationlog.h"
#include "onboardservices.h"

#include <QRegularExpression>
#include <QUuid>

namespace {

const QString sorryLine = QStringLiteral("Sorry, try again.");

// The longest start of a line kept whole: every line the reading looks for
// (the sudo prompt, the marker, the status, the echo of a typed line) is far
// shorter.
constexpr qsizetype pendingKeptChars = 64 * 1024;
// What is kept of a line cut short: its end, where the marker stands.
constexpr qsizetype pendingTailChars = 8 * 1024;

QString freshId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

TerminalCommand::TerminalCommand(const QString &sudoPassword)
    : m_marker(QStringLiteral("__CMD_%1__").arg(freshId()))
    , m_sudoPrompt(QStringLiteral("__SUDO_%1__").arg(freshId()))
    , m_sudoPassword(sudoPassword)
{
}

QString TerminalCommand::typedLine(const QString &command) const
{
    return QStringLiteral("export SUDO_PROMPT=%1; %2; RET=$?; unset SUDO_PROMPT; echo %3; echo $RET; unset RET\n")
        .arg(m_sudoPrompt, command, m_marker);
}

QString TerminalCommand::withoutEscapes(const QString &text)
{
    // Most output holds no escape sequence: a command that prints a lot
    // costs a pass over it, not a regular expression per line.
    if (!text.contains(QChar(0x1b))) {
        QString plain = text;
        plain.remove(QLatin1Char('\r'));
        return plain;
    }
    static const QRegularExpression escapes(
        QStringLiteral("\\x1B\\[[0-?]*[ -/]*[@-~]|\\x1B\\][^\\x07]*(?:\\x07|\\x1B\\\\)|\\x1B[P\\^\\_].*?\\x1B\\\\"
                       "|\\x1B\\[\\?2004[hl]|\\x1B[\\x30-\\x4F\\x51-\\x57\\x59\\x5A\\x5C]|\\r"),
        QRegularExpression::DotMatchesEverythingOption);
    QString clean = text;
    clean.remove(escapes);
    return clean;
}

void TerminalCommand::interrupt()
{
    m_interrupted = true;
    m_markerSeen = false;
    m_pending.clear();
}

TerminalCommand::Step TerminalCommand::readOutput(const QString &data)
{
    Step step;
    if (data.isEmpty())
        return step;
    // The line editor switches bracketed paste on whenever it reads a new line.
    if (m_interrupted && data.contains(QLatin1String("\x1b[?2004h"))) {
        step.settled = true;
        return step;
    }
    if (collectPlainLines(data))
        return step;
    const QStringList pieces = data.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool fragment = i == pieces.size() - 1;
        // A message that ends with a line feed leaves an empty last piece.
        if (fragment && pieces.at(i).isEmpty())
            break;
        if (readLine(pieces.at(i), fragment, step))
            break;
    }
    return step;
}

bool TerminalCommand::collectPlainLines(const QString &data)
{
    if (!m_collecting || m_interrupted || m_markerSeen || !m_pending.isEmpty())
        return false;
    const qsizetype lastBreak = data.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak < 0)
        return false;
    // Every line the reading acts on holds one of these words; an escape
    // sequence could stand inside one, which only the cleaning finds.
    const QStringView ended = QStringView(data).first(lastBreak);
    if (ended.contains(QChar(0x1b)) || ended.contains(m_marker) || ended.contains(m_sudoPrompt)
        || ended.contains(sorryLine))
        return false;
    for (QStringView line : ended.tokenize(QLatin1Char('\n'))) {
        // Once the output is full and its cut told, the rest can change
        // nothing.
        if (m_outputCut && m_stdout.size() >= OnboardServices::commandOutputMaxChars)
            break;
        // A terminal ends its lines with a carriage return: the common case
        // costs no copy.
        QString copy;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.contains(QLatin1Char('\r'))) {
            copy = line.toString();
            copy.remove(QLatin1Char('\r'));
            line = copy;
        }
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed == QLatin1String("2004h") || trimmed == QLatin1String("2004l"))
            continue;
        collect(m_stdout, line);
        collect(m_stdout, u"\n");
    }
    keepPending(data.mid(lastBreak + 1));
    return true;
}

void TerminalCommand::readError(const QString &data)
{
    collect(m_stderr, QString(withoutEscapes(data).trimmed() + QLatin1Char('\n')));
}

void TerminalCommand::collect(QString &buffer, QStringView text)
{
    const qsizetype room = OnboardServices::commandOutputMaxChars - buffer.size();
    if (text.size() <= room) {
        buffer += text;
        return;
    }
    if (room > 0)
        buffer += text.first(room);
    if (m_outputCut)
        return;
    m_outputCut = true;
    // Said whatever room the error text has left.
    m_stderr += QStringLiteral("output cut at %1 characters\n").arg(OnboardServices::commandOutputMaxChars);
}

void TerminalCommand::keepPending(const QString &joined)
{
    if (joined.size() <= pendingKeptChars) {
        m_pending = joined;
        return;
    }
    qsizetype cut = joined.size() - pendingTailChars;
    // An escape sequence is never split: the cut moves before one that
    // starts just ahead of it.
    const qsizetype escape = joined.lastIndexOf(QChar(0x1b), cut);
    if (escape >= 0 && cut - escape < 64)
        cut = escape;
    if (m_collecting && !m_interrupted)
        collect(m_stdout, withoutEscapes(joined.left(cut)));
    m_pending = joined.mid(cut);
}

bool TerminalCommand::readLine(const QString &raw, bool fragment, Step &step)
{
    // The line is joined raw and cleaned whole, so an escape sequence or a
    // blank split between two messages survives.
    const QString joined = m_pending + raw;
    m_pending.clear();
    const QString line = withoutEscapes(joined);
    const QString trimmed = line.trimmed();

    if (m_interrupted) {
        if (fragment) {
            keepPending(joined);
        } else if (trimmed.endsWith(m_marker)) {
            m_markerSeen = true;
        } else if (m_markerSeen) {
            trimmed.toInt(&step.settled);
        }
        return step.settled;
    }

    if (trimmed == m_sudoPrompt) {
        if (m_sudoPassword.isEmpty()) {
            qCDebug(administrationLog) << "[sendCmd] sudo password requested but none provided – aborting command";
            return giveUpSudo(QStringLiteral("sudo password prompt without password\n"), -3, step);
        }
        if (!m_sudoSent) {
            m_sudoSent = true;
            step.input = m_sudoPassword + QLatin1Char('\n');
        }
        return false;
    }
    if (trimmed == sorryLine && m_sudoSent) {
        qCDebug(administrationLog) << "[sendCmd] sudo password requested not correct – aborting command";
        return giveUpSudo(QStringLiteral("sudo password prompt with a bad password\n"), -4, step);
    }
    if (fragment) {
        keepPending(joined);
        return false;
    }
    if (line.contains(QLatin1String("RET=$?")) && line.contains(m_marker)) {
        // The shell's echo of the typed line: the command's output follows.
        m_stdout.clear();
        m_collecting = true;
        return false;
    }
    if (trimmed.endsWith(m_marker)) {
        // Output that did not end with a line feed stands before the marker.
        collect(m_stdout, QStringView(line).first(line.indexOf(m_marker)));
        m_collecting = false;
        m_markerSeen = true;
        return false;
    }
    if (line.contains(m_marker))
        return false;
    if (m_markerSeen) {
        bool isNumber = false;
        const int status = trimmed.toInt(&isNumber);
        if (isNumber) {
            step.complete = true;
            step.status = status;
            return true;
        }
        return false;
    }
    if (m_collecting && !trimmed.isEmpty() && trimmed != QLatin1String("2004h") && trimmed != QLatin1String("2004l"))
        collect(m_stdout, QString(line + QLatin1Char('\n')));
    return false;
}

bool TerminalCommand::giveUpSudo(const QString &reason, int status, Step &step)
{
    // Said whatever room the error text has left: the status depends on it.
    m_stderr += reason;
    step.interrupt = true;
    step.status = status;
    return true;
}
