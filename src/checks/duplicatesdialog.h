#pragma once

#include "checks/listdialog.h"
#include "db/duplicatestatements.h"

namespace dz::checks {

// Likely duplicate players across the registry: pairs of records with folded names equal or nearly
// so and the same birth date (or its day and month swapped).
class DuplicatesDialog : public ListDialog {
    Q_OBJECT
public:
    DuplicatesDialog(ui::Context& ctx, QWidget* parent = nullptr);
    void refresh() override;
    const db::DuplicatePairs& pairs() const { return m_pairs; }

protected:
    reports::TableReportSpec printSpec() const override;

private:
    db::DuplicatePairs m_pairs;
};

} // namespace dz::checks
