/*
 * Declares the drop area's properties, its signals and the state behind the cards. The drag and
 * drop overrides go through suffixAccepted and addCard, which work on m_extension, m_paths and
 * m_layout. Callers configure it through the properties and learn of new entries from
 * newFileDropped.
 */
#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

// A forward declaration is enough here because the header holds just a pointer to it.
class FlowLayout;

// A drop zone for files and links: keeps the distinct paths dropped so far,
// announces each new one and shows it as a small card that can be removed.
class DropArea : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString destinationPath READ destinationPath WRITE setDestinationPath NOTIFY destinationPathChanged)
    Q_PROPERTY(int progressStep READ progressStep WRITE setProgressStep NOTIFY progressStepChanged)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText NOTIFY labelTextChanged)
    Q_PROPERTY(QString extension READ extension WRITE setExtension NOTIFY extensionChanged)

public:
    Q_INVOKABLE explicit DropArea(QWidget *parent = nullptr);

    QString destinationPath() const { return m_destinationPath; }
    void setDestinationPath(const QString &path);
    int progressStep() const { return m_progressStep; }
    void setProgressStep(int step);
    QString labelText() const { return m_labelText; }
    void setLabelText(const QString &text);
    QString extension() const { return m_extension; }
    void setExtension(const QString &ext);

Q_SIGNALS:
    void destinationPathChanged(QString path);
    void progressStepChanged(int step);
    void labelTextChanged(QString newText);
    void extensionChanged(QString ext);
    void newFileDropped(QString filePath);
    void copyFinished(QString filePath);
    void copyError(QString error);
    void copyProgress(int percentage);
    void downloadProgress(int percentage);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool suffixAccepted(const QString &localPath) const;
    void addCard(const QString &path, bool local);

    QString m_destinationPath;
    int m_progressStep = 10;
    QString m_labelText = QStringLiteral("<h1 style='color: gray;'>Déposez vos fichiers ici</h1>");
    // Empty by default, which lets files of any type in.
    QString m_extension;
    // Kept in step with the cards: a path enters just before its card is made and leaves when the
    // card is removed. QSet keeps no drop order.
    QSet<QString> m_paths;
    // Owned by the widget once the constructor has installed it, so it is not deleted by hand.
    FlowLayout *m_layout = nullptr;
};
