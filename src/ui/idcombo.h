#pragma once

#include <QComboBox>

namespace dz::ui {

// Id lists: items show a name and carry the row's integer id (0 on the empty item).
inline int comboId(const QComboBox* box)
{
    return box->currentIndex() < 0 ? -1 : box->currentData().toInt();
}

inline bool selectComboId(QComboBox* box, int id)
{
    const int index = box->findData(id);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

} // namespace dz::ui
