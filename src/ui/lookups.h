#pragma once

#include "db/database.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <optional>

class QComboBox;
class QListWidget;

namespace dz::ui {

enum class LookupSource { Clubs, Leagues, Selections, Places, Countries, Positions, Roles };

struct ListRule {
    LookupSource source;
    const char* textColumn;
    bool emptyFirst = false;  // an empty item carrying 0 before the rows (filters)
    bool selectFirst = false; // select the first item after filling; otherwise nothing is selected
};

// Fills and refills every list that stands for a foreign key. Screens register their lists once;
// a refill reads the source table once and rebuilds every registered list of it from scratch.
class Lookups : public QObject {
    Q_OBJECT
public:
    explicit Lookups(db::Database& db, QObject* parent = nullptr);

    // The rule the program uses for a named list, if it has one.
    static std::optional<ListRule> ruleFor(const QString& objectName);
    static QString statement(LookupSource source);
    static QString idColumn(LookupSource source);

    void registerList(QComboBox* box, const ListRule& rule);
    void registerCheckList(QListWidget* list, LookupSource source, const char* textColumn);
    // Registers every list under root whose objectName has a rule.
    void adopt(QWidget* root);

    // Login: clubs, leagues, selections, places, countries, positions, roles, in this order.
    // Stops at the first failure and returns it.
    db::Result fillAll();
    db::Result refill(LookupSource source);

    const db::Rows& rows(LookupSource source) const;

signals:
    void refilled(dz::ui::LookupSource source);

private:
    struct Combo {
        QPointer<QComboBox> box;
        ListRule rule;
    };
    struct Check {
        QPointer<QListWidget> list;
        LookupSource source;
        const char* textColumn;
    };
    void fillCombo(const Combo& c, const db::Rows& rows) const;
    void fillCheck(const Check& c, const db::Rows& rows) const;

    db::Database& m_db;
    QList<Combo> m_combos;
    QList<Check> m_checks;
    QHash<int, db::Rows> m_rows;
};

} // namespace dz::ui
