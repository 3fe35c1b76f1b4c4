/*
 * Accepts dragged files and links, and shows each accepted path as a removable card.
 * dragEnterEvent decides whether the drag may be dropped at all; dropEvent then filters the URLs
 * one by one, records new paths in m_paths, emits newFileDropped and calls addCard. The card's
 * button undoes this by removing both the card and its path. While the layout is empty, paintEvent
 * shows the hint text in place of cards.
 */
#include "droparea.h"
#include "flowlayout.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

DropArea::DropArea(QWidget *parent)
    : QWidget(parent)
    , m_layout(new FlowLayout)
{
    setAcceptDrops(true);
    // Scoped to the class: a bare declaration would also box and grey every
    // label of the cards. Styled background: a plain widget paints its style
    // sheet only when asked to.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("DropArea { background-color: #f0f0f0; border: 1px dashed #a0a0a0; }"));
    // The layout was created without a parent; this call hands it to the widget, which deletes it.
    setLayout(m_layout);
}

void DropArea::setDestinationPath(const QString &path)
{
    if (path == m_destinationPath)
        return;
    m_destinationPath = path;
    Q_EMIT destinationPathChanged(m_destinationPath);
}

void DropArea::setProgressStep(int step)
{
    if (step == m_progressStep)
        return;
    m_progressStep = step;
    Q_EMIT progressStepChanged(m_progressStep);
}

void DropArea::setLabelText(const QString &text)
{
    if (text == m_labelText)
        return;
    m_labelText = text;
    Q_EMIT labelTextChanged(m_labelText);
    // Needed because paintEvent reads the text; the other setters change nothing that is painted.
    update();
}

// Applies to later drags and drops; cards already shown are not checked again.
void DropArea::setExtension(const QString &ext)
{
    if (ext == m_extension)
        return;
    m_extension = ext;
    Q_EMIT extensionChanged(m_extension);
}

void DropArea::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The hint would be drawn across the cards.
    if (m_layout->count() > 0)
        return;
    QTextDocument document;
    document.setHtml(m_labelText);
    // The hint is laid out afresh at the current width on every paint, so it rewraps after a
    // resize.
    document.setTextWidth(width());
    document.setPageSize(size());
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF free = QSizeF(size()) - document.size();
    painter.translate(free.width() / 2, free.height() / 2);
    document.drawContents(&painter);
}

void DropArea::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty()) {
        event->ignore();
        return;
    }
    for (const QUrl &url : urls) {
        // One local file with the wrong suffix refuses the whole drag: with extension "pdf",
        // dragging a.pdf together with b.txt is rejected. Links that are not local files skip this
        // test.
        if (url.isLocalFile() && !suffixAccepted(url.toLocalFile())) {
            event->ignore();
            return;
        }
    }
    event->acceptProposedAction();
}

void DropArea::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty()) {
        event->ignore();
        return;
    }
    for (const QUrl &url : urls) {
        const bool local = url.isLocalFile();
        const QString path = local ? url.toLocalFile() : url.toString();
        if (local && !suffixAccepted(path)) {
            qDebug() << "Fichier ignoré (extension non valide):" << path;
            continue;
        }
        // Compares exact strings and catches repeats both within one drop and against the cards
        // already shown.
        if (m_paths.contains(path))
            continue;
        m_paths.insert(path);
        // Directly connected slots run here, when the path is recorded but its card does not exist
        // yet.
        Q_EMIT newFileDropped(path);
        addCard(path, local);
    }
    event->acceptProposedAction();
}

bool DropArea::suffixAccepted(const QString &localPath) const
{
    // suffix() is the part after the last dot, without the dot. For "archive.tar.gz" it is "gz",
    // so "gz" or "GZ" matches, while ".gz" and "tar.gz" do not. An empty extension accepts
    // everything.
    return m_extension.isEmpty() || QFileInfo(localPath).suffix().compare(m_extension, Qt::CaseInsensitive) == 0;
}

void DropArea::addCard(const QString &path, bool local)
{
    auto *card = new QWidget(this);
    // The style sheet below selects by this name, which keeps the border and background off the
    // labels inside the card. The two must change together.
    card->setObjectName(QStringLiteral("vignette"));
    card->setStyleSheet(QStringLiteral("#vignette { background: #fff; border: 1px solid #ccc; border-radius: 4px; }"));
    card->setMinimumSize(80, 100);
    card->setMaximumSize(110, 120);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(3);

    auto *topRow = new QHBoxLayout;
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->addStretch();
    auto *remove = new QPushButton(QStringLiteral("X"), card);
    remove->setFixedSize(20, 20);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setToolTip(tr("Supprimer ce fichier"));
    remove->setStyleSheet(
        QStringLiteral("QPushButton {  font-weight: bold;  color: white;  background-color: #8B0000;  "
                       "border: none;  border-radius: 10px;}QPushButton:hover {  "
                       "background-color: #A30000;}"
                       // The theme's buttons are padded and at least 28 px high:
                       // this one stays a 20 px disc.
                       "QPushButton { padding: 0px; min-width: 20px; max-width: 20px; min-height: 20px; "
                       "max-height: 20px; }"));
    topRow->addWidget(remove);
    column->addLayout(topRow);

    auto *icon = new QLabel(card);
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    const QIcon picture = local ? QFileIconProvider().icon(QFileInfo(path))
                                : QIcon(QStringLiteral(":/icons/network.png"));
    icon->setPixmap(picture.pixmap(32, 32));
    column->addWidget(icon, 0, Qt::AlignHCenter);

    // Names come from outside (file names, links): shown as text, never as
    // markup.
    auto *name = new QLabel(local ? QFileInfo(path).fileName() : path, card);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    // A tooltip may be read as rich text, so the path is escaped before it goes into the markup; a
    // name containing "<b>" shows those characters.
    name->setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>").arg(path.toHtmlEscaped()));
    column->addWidget(name, 0, Qt::AlignHCenter);

    // The card and path are captured by value because addCard has returned by the time of the
    // click. Passing this as context drops the connection when the area is destroyed.
    connect(remove, &QPushButton::clicked, this, [this, card, path] {
        // Out of the layout at once, so that the hint comes back with the
        // last card.
        m_layout->removeWidget(card);
        // Deletion waits for the event loop, so the card is hidden first. Deleting it directly
        // would destroy the button while its own clicked signal is still being delivered.
        card->hide();
        card->deleteLater();
        // Forgetting the path lets the same file be dropped again.
        m_paths.remove(path);
        update();
    });
    m_layout->addWidget(card);
}
