#pragma once

#include "core/session.h"
#include "db/database.h"
#include "reports/report.h"
#include "reports/reportstatements.h"

#include <QString>
#include <QStringList>

namespace dz::reports {

// The eight templates we ship, as the update keeps them.
QStringList shippedTemplateNames();
// A shipped template's bytes (empty for other names).
QByteArray shippedTemplate(const QString& name);
// Copies the shipped templates the folder lacks into it (creating it); returns the names written.
QStringList installShippedTemplates(const QString& folder, QString* error = nullptr);

// A report ready to preview or export, or why not.
struct PrintJob {
    enum Outcome { Ready, NoTemplate, Failed };
    Outcome outcome = Failed;
    QString error; // the text to show for Failed (the session's language)
    QString detail; // the reader's or the database's own text
    Report report;
    bool ready() const { return outcome == Ready; }
};

// The licence report of the edition over the licence search, with the league's background in
// "Picture2" when the league has one that can be read.
PrintJob licenceJob(db::Database& db, const Session& session, const LicenceSearch& search);
// The player data sheet over both name filters.
PrintJob playerSheetJob(db::Database& db, const Session& session, const QString& firstName, const QString& lastName);
// The cards of every official of one kind.
PrintJob officialsJob(db::Database& db, const Session& session, OfficialKind kind);

} // namespace dz::reports
