/*
 * Builds the duplicate-players list window: a note on the matching rule and a refresh button sit
 * in the filter row. Each refresh reads the candidate pairs under the loading panel, turns each
 * pair into one table row in the session language and shows a count summary. The pairs read last
 * stay in m_pairs, so the print spec is built from the same data the grid shows.
 */
#include "checks/duplicatesdialog.h"

#include "reports/checkreports.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace dz::checks {

DuplicatesDialog::DuplicatesDialog(ui::Context& ctx, QWidget* parent) : ListDialog(ctx, QStringLiteral("Duplicates"), parent)
{
    setWindowTitle(tr("Moguci duplikati igraca"));
    auto* note = new QLabel(tr("Isto ime posle uklanjanja dijakritika ili skoro isto, isti datum rodjenja "
                               "ili zamenjeni dan i mesec"),
                            this);
    auto* show = new QPushButton(tr("Osvezi"), this);
    show->setObjectName(QStringLiteral("BtnDuplicatesShow"));
    filters()->addWidget(note, 1);
    filters()->addWidget(show);
    connect(show, &QPushButton::clicked, this, &DuplicatesDialog::refresh);
}

void DuplicatesDialog::refresh()
{
    // m_pairs is replaced on every refresh, a failed one included; showFailure then empties the
    // grid, which also disables print and export.
    m_pairs = whileLoading([&] { return db::readDuplicatePairs(m_ctx.db); });
    if (!m_pairs.ok)
        return showFailure(m_pairs.error);
    const int lang = language();
    xport::Table t{db::duplicateColumns(lang), {}};
    for (const db::DuplicatePair& p : m_pairs.pairs)
        t.rows.push_back(db::duplicateCells(p, lang));
    // No row fills are passed, so no row gets a background.
    showTable(std::move(t), {},
              m_ctx.session.msg(QStringLiteral("Igraca proverenih: %1, mogucih duplikata: %2"),
                                QStringLiteral("Players checked: %1, likely duplicates: %2"))
                  .arg(m_pairs.players)
                  .arg(m_pairs.pairs.size()));
}

reports::TableReportSpec DuplicatesDialog::printSpec() const
{
    return reports::duplicatesSpec(m_pairs, language());
}

} // namespace dz::checks
