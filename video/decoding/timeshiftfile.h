#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The file to which a decoder thread copies a live input while its disk
// buffer is on: in the user's cache, private to the user, named once per
// thread and removed when the thread ends.
//
// A lock file beside it, held while its owner lives, tells the instances of
// the program apart from what a killed or crashed one left behind:
// removeLeftovers() removes the files whose owner is gone, and never the file
// of an instance that still runs.
class TimeshiftFile
{
public:
    TimeshiftFile();
    ~TimeshiftFile();
    TimeshiftFile(const TimeshiftFile &) = delete;
    TimeshiftFile &operator=(const TimeshiftFile &) = delete;

    // "<cache>/OrvantaTimeshift/vw_<32 hex digits>.ts", or empty when the
    // user has no cache folder.
    QString path() const;

    // Makes the file ready for a new recording: the folder exists and is
    // private, the lock is held and no old content is left at the path.
    // False when the folder or the lock cannot be had.
    bool claim();
    // Removes the file and lets the lock go.
    void release();

    static QString folder();
    // Removes, in `folder`, the timeshift files whose owner has ended;
    // returns how many.
    static int removeLeftovers(const QString &folder);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
