#pragma once

#include "core/eligibility.h"
#include "core/session.h"

#include <QStyledItemDelegate>

namespace dz {

class PlayerListModel;

// Paints the six eligibility signals of the registry list into their cells; the rules are the
// core's, evaluated for the rows on screen only, at the moment they are painted.
class SignalDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SignalDelegate(const PlayerListModel& model, const Session& session, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Columns of DBGridIgraci that carry a signal.
    enum Column { Medical = 4, Suspension = 7, Transfer = 8, Insurance = 9, Selection = 10, Photo = 14 };

private:
    // The signals of one row, evaluated once for its six cells.
    const eligibility::Signals& signalsOf(int row) const;

    const PlayerListModel& m_model;
    const Session& m_session;
    mutable int m_cachedRow = -1;
    mutable QDate m_cachedDay;
    mutable QDate m_cachedStart;
    mutable eligibility::Signals m_cached;
};

} // namespace dz
