/*
 * Prepares and runs the command that gives a local interface an address beside the device's. The
 * constructor seeds the editor with the device's first three numbers, and edits or prefix changes
 * lead to updateApply(), which asks canApply() whether the button may be used. apply() checks the
 * interface, closes at once if the address is already there, and otherwise starts a process whose
 * result arrives later in onToolError() or onToolFinished(). m_tool marks a run in progress: while
 * it is set, Apply stays disabled and a second apply() returns, so both handlers release it before
 * they report.
 */
#include "networkjoindialog.h"

#include "ipcidrlineedit.h"
#include "networkjointool.h"

#include <device/discovery/networkinterfaces.h>
#include <device/link/styledmessagebox.h>

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int suggestedHost = 89;

// "A.B.C." of a dotted address of four parts; "0.0.0." for anything else,
// which leaves the operator a head that no Apply accepts blindly.
QString networkPart(const QString &deviceAddress)
{
    const QStringList parts = deviceAddress.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return QStringLiteral("0.0.0.");
    return QStringLiteral("%1.%2.%3.").arg(parts.at(0), parts.at(1), parts.at(2));
}

// Must list the same lengths as the combo box filled in buildUi(), or the constructor's findData()
// could find no entry.
bool isOfferedPrefix(int prefixLength)
{
    return prefixLength == 8 || prefixLength == 16 || prefixLength == 24;
}

} // namespace

NetworkJoinDialog::NetworkJoinDialog(const QString &deviceAddress, const QString &interfaceLabel, int prefixLength,
                                     QWidget *parent)
    : QDialog(parent)
    , m_deviceAddress(deviceAddress)
    , m_interfaceLabel(interfaceLabel.trimmed())
    , m_prefixLength(prefixLength > 0 ? prefixLength : 24)
{
    // A length the combo box does not offer, such as 20, becomes 24, just as zero or a negative
    // one does above.
    if (!isOfferedPrefix(m_prefixLength))
        m_prefixLength = 24;
    setObjectName(QStringLiteral("NetworkJoinDialog"));
    setWindowTitle(tr("Network Join - %1").arg(m_deviceAddress));
    setFixedSize(420, 220);
    // Qt deletes the dialog once it is closed, so it has to be created with new and not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(styleSheet());
    buildUi();

    // Both widgets get their first values before their signals are connected, so neither handler
    // runs on a half-prepared dialog; the updateApply() at the end then sets the button's first
    // state.
    m_editor->setParts(networkPart(m_deviceAddress), m_prefixLength, suggestedHost);
    m_prefix->setCurrentIndex(m_prefix->findData(m_prefixLength));
    connect(m_editor, &QLineEdit::textChanged, this, [this] { updateApply(); });
    connect(m_prefix, &QComboBox::currentIndexChanged, this, [this] { onPrefixChanged(); });
    updateApply();
}

void NetworkJoinDialog::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("networkJoinCard"));
    outer->addWidget(card);

    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(18, 18, 18, 16);
    layout->setSpacing(10);

    auto *title = new QLabel(tr("Network Join"), card);
    title->setObjectName(QStringLiteral("networkJoinTitle"));
    auto *device = new QLabel(tr("Device: %1").arg(m_deviceAddress), card);
    device->setObjectName(QStringLiteral("networkJoinSub"));
    const QString ifaceText = m_interfaceLabel.isEmpty() ? tr("Interface: <unknown>")
                                                         : tr("Interface: %1").arg(m_interfaceLabel);
    auto *iface = new QLabel(ifaceText, card);
    iface->setObjectName(QStringLiteral("networkJoinIface"));
    // Texts that a payload or the system chose are never read as markup.
    for (QLabel *label : {device, iface})
        label->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    layout->addWidget(device);
    layout->addSpacing(2);
    layout->addWidget(iface);

    auto *inputRow = new QHBoxLayout;
    inputRow->setSpacing(8);
    m_editor = new IpCidrLineEdit(card);
    m_editor->setObjectName(QStringLiteral("networkJoinIp"));
    QFont mono(QStringLiteral("Consolas"));
    mono.setStyleHint(QFont::Monospace);
    m_editor->setFont(mono);
    m_prefix = new QComboBox(card);
    m_prefix->setObjectName(QStringLiteral("networkJoinPrefix"));
    // The number is stored as item data beside the "/24" text: findData() and currentData() work
    // with it, so the label is never parsed.
    for (int length : {8, 16, 24})
        m_prefix->addItem(QStringLiteral("/%1").arg(length), length);
    inputRow->addWidget(m_editor, 1);
    inputRow->addWidget(m_prefix);
    layout->addLayout(inputRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"), card);
    cancel->setObjectName(QStringLiteral("networkJoinCancel"));
    // Otherwise Enter would press Cancel when it has the focus, instead of the default Apply.
    cancel->setAutoDefault(false);
    m_apply = new QPushButton(tr("Apply"), card);
    m_apply->setObjectName(QStringLiteral("networkJoinApply"));
    m_apply->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(m_apply);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, [this] { apply(); });
}

void NetworkJoinDialog::onPrefixChanged()
{
    m_prefixLength = m_prefix->currentData().toInt();
    if (m_prefixLength > 0)
        m_editor->setPrefixLength(m_prefixLength);
    updateApply();
}

bool NetworkJoinDialog::canApply() const
{
    const QString address = m_editor->address();
    // Only an IPv4 device has a network part to join: anything else leaves
    // the editor's stand-in head, which names no one's network.
    return !m_interfaceLabel.isEmpty() && Discovery::parsedIpv4(m_deviceAddress).has_value() && m_editor->hasHost()
           && isOfferedPrefix(m_prefixLength) && Discovery::parsedIpv4(address).has_value()
           && address != m_deviceAddress;
}

void NetworkJoinDialog::updateApply()
{
    // While the tool runs, Apply waits for its answer.
    m_apply->setEnabled(!m_tool && canApply());
}

void NetworkJoinDialog::apply()
{
    // apply() is public and can be called without the button, so the conditions are tested again
    // here. The dereference below relies on canApply() having found a valid IPv4 address.
    if (!canApply() || m_tool)
        return;
    const QHostAddress address = *Discovery::parsedIpv4(m_editor->address());
    m_apply->setEnabled(false);

    if (!NetworkJoinTool::interfaceExists(m_interfaceLabel)) {
        fail(tr("Failed: %1").arg(tr("no network interface is named %1.").arg(m_interfaceLabel)));
        return;
    }
    // Nothing is left to do, so the dialog succeeds without starting a tool or asking for
    // elevation. The same address with another prefix length does not count.
    if (NetworkJoinTool::hasAddress(m_interfaceLabel, address, m_prefixLength)) {
        accept();
        return;
    }

    // Kept in a member because the handlers choose their message by it after apply() has returned.
    m_elevated = !NetworkJoinTool::isPrivileged();
    const NetworkJoinTool::Invocation invocation = NetworkJoinTool::addAddress(m_interfaceLabel, address,
                                                                               m_prefixLength, !m_elevated);
    m_tool = new QProcess(this);
    // Connected before start(), so that a program that cannot be started is reported too.
    connect(m_tool, &QProcess::errorOccurred, this, [this] { onToolError(); });
    connect(m_tool, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) { onToolFinished(exitCode, status); });
    m_tool->start(invocation.program, invocation.arguments);
}

void NetworkJoinDialog::onToolError()
{
    // Released first: this disconnects the process, so a crash, which Qt reports through both
    // errorOccurred and finished, is handled once.
    releaseTool();
    fail(m_elevated ? tr("Failed to request elevation.") : tr("Failed to start the network tool."));
}

void NetworkJoinDialog::onToolFinished(int exitCode, int exitStatus)
{
    // Both streams are read before releaseTool(), which clears m_tool. Standard error is preferred
    // for the message, with standard output used when it is empty.
    const QString errorText = QString::fromUtf8(m_tool->readAllStandardError()).trimmed();
    const QString outputText = QString::fromUtf8(m_tool->readAllStandardOutput()).trimmed();
    releaseTool();
    if (exitCode == 0 && exitStatus == QProcess::NormalExit) {
        accept();
        return;
    }
    fail(m_elevated ? tr("Failed to request elevation.")
                    : tr("Failed: %1").arg(errorText.isEmpty() ? outputText : errorText));
}

// Runs inside the process's own signal, hence deleteLater() and not delete. Clearing m_tool at
// once is what lets updateApply() enable the button again.
void NetworkJoinDialog::releaseTool()
{
    if (!m_tool)
        return;
    m_tool->disconnect(this);
    m_tool->deleteLater();
    m_tool = nullptr;
}

void NetworkJoinDialog::fail(const QString &text)
{
    // Restores the button that apply() disabled, so the operator can correct the input and try
    // again. A tool that ran must be released before this call.
    updateApply();
    StyledMessageBox::Request request;
    request.icon = QMessageBox::Warning;
    request.title = tr("Network Join");
    request.text = text;
    StyledMessageBox::open(request);
}

QString NetworkJoinDialog::styleSheet()
{
    // The selectors are the object names given in buildUi(); renaming a widget there without
    // changing them here drops its style.
    return QStringLiteral(
        "#networkJoinCard { background: rgb(26, 42, 54); border: 1px solid #2A4456; border-radius: 16px; }"
        "#networkJoinTitle { color: #6EC8D7; font-weight: bold; font-size: 15px; letter-spacing: 1px; }"
        "#networkJoinSub { color: #9BB2C2; }"
        "#networkJoinIface { color: #E8F0F5; }"
        "#networkJoinIp, #networkJoinPrefix { background: rgb(10, 17, 24); color: #E8F0F5;"
        "  border: 1px solid #2A4456; border-radius: 10px; padding: 5px 8px; min-height: 20px; }"
        "#networkJoinPrefix QAbstractItemView { background: rgb(10, 17, 24); color: #E8F0F5;"
        "  selection-background-color: #2A4456; }"
        "#networkJoinApply { background: #6EC8D7; color: #081018; border: none; border-radius: 10px;"
        "  padding: 6px 18px; font-weight: bold; }"
        "#networkJoinApply:disabled { background: #34606A; color: #1A2A36; }"
        "#networkJoinCancel { background: transparent; color: #9BB2C2; border: 1px solid #2A4456;"
        "  border-radius: 10px; padding: 6px 18px; }"
        "#networkJoinCancel:hover { border-color: #6EC8D7; color: #E8F0F5; }");
}
