#pragma once

#include <QLoggingCategory>

// Messages of the onboard-computer administration: API session, terminal
// panes, shell-command queue and credential storage.
Q_DECLARE_LOGGING_CATEGORY(administrationLog)
