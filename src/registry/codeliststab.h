#pragma once

#include "ui/editortab.h"
#include "ui/lookups.h"

namespace dz {

namespace ui {
class PageControl;
class RecordTable;
} // namespace ui

// Settings: the code lists of places, countries, positions and staff roles, typed into grids.
class CodeListsTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit CodeListsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
    void onShow() override;

    ui::PageControl* pages() const { return m_pages; }
    ui::RecordTable* table(ui::LookupSource source) const;

private:
    struct Page {
        ui::LookupSource source;
        ui::RecordTable* table;
    };
    ui::PageControl* m_pages;
    QList<Page> m_tables;
};

} // namespace dz
