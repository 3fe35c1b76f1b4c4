#pragma once

#include <QLoggingCategory>

// Messages of the mapping engine, the tile fetcher and its replies.
Q_DECLARE_LOGGING_CATEGORY(tesseraPluginLog)
