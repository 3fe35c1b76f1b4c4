#pragma once

#include <QString>

// One command run through a terminal pane: the line typed into the remote
// shell, and the reading of the shell's output that cuts the command's own
// output and status out of the interactive stream.
//
// The typed line sets a unique sudo prompt, runs the command, then prints a
// unique marker and the command's status on lines of their own. Only a line
// that is exactly the sudo prompt gets the password, once; only an integer
// line after the marker line is the status, so nothing the command prints can
// pass for either.
//
// What a command prints is held to a bound (OnboardServices): a command that
// prints without end, or a line that never ends, costs neither memory nor
// time beyond it. What is left out is said once in the error text.
//
// Ctrl-C does not end things at once: a program at a password prompt may
// still read what is typed next as a password. After an interrupt the command
// is settled only once the shell is back: the interrupted line printed its
// marker and status, or the line editor announced a new prompt.
class TerminalCommand
{
public:
    struct Step
    {
        QString input;          // to type into the shell now (the sudo password)
        bool interrupt = false; // Ctrl-C: leave a sudo prompt, then complete with status
        bool complete = false;
        int status = 0;
        bool settled = false; // after interrupt(): the shell is back
    };

    explicit TerminalCommand(const QString &sudoPassword);

    QString typedLine(const QString &command) const;
    // The "data" of one output message.
    Step readOutput(const QString &data);
    // The "data" of one error message.
    void readError(const QString &data);
    // Ctrl-C was typed: from now on only the shell's return is looked for.
    void interrupt();

    QString stdoutBuf() const { return m_stdout; }
    QString stderrBuf() const { return m_stderr; }

    // Escape sequences and carriage returns removed; nothing trimmed.
    static QString withoutEscapes(const QString &text);

private:
    bool readLine(const QString &raw, bool fragment, Step &step);
    // A message whose lines are all the command's own output (none of the
    // shell's words, no escape sequence) is collected in one pass without a
    // copy per line, and dropped after a search once the output is full: a
    // command printing without end costs the event loop little. True when
    // DATA was read so; else it is read line by line.
    bool collectPlainLines(const QString &data);
    // Keeps the start of a line whose end has not come yet, but only its
    // last part once it runs long: the part before goes to the output when
    // collecting.
    void keepPending(const QString &joined);
    // Appends TEXT within the output's bound; the first overflow is noted.
    void collect(QString &buffer, QStringView text);
    // Ends the command at sudo's prompt with STATUS; true, as the rest of the
    // message is not read.
    bool giveUpSudo(const QString &reason, int status, Step &step);

    QString m_marker;
    QString m_sudoPrompt;
    QString m_sudoPassword;
    QString m_stdout;
    QString m_stderr;
    QString m_pending; // raw start of a line whose end has not arrived yet
    bool m_sudoSent = false;
    bool m_collecting = false;
    bool m_markerSeen = false;
    bool m_interrupted = false;
    bool m_outputCut = false;
};
