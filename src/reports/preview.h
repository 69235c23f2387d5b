#pragma once

#include "core/session.h"
#include "reports/layout.h"
#include "reports/report.h"
#include "ui/prompter.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace dz::reports {

// The modal print preview: pages at a zoom, page navigation, the system's print dialog, and saving
// as PDF, page images or HTML. Files are chosen through the prompter.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    PreviewDialog(Document doc, ui::Prompter& prompter, const Session& session, QWidget* parent = nullptr);

    // Shows the preview modally. Tests set a hook that gets the dialog instead of a modal loop.
    int run();
    static void setTestHook(std::function<void(PreviewDialog&)> hook);

    const Document& document() const { return m_doc; }
    int pageCount() const { return int(m_doc.pages.size()); }
    int currentPage() const { return m_page; } // from 0
    double zoom() const { return m_zoom; }
    void setPage(int page);
    void setZoom(double zoom); // 1.0 = 100 %

    // Each shows a progress window with cancel and returns false (after saying why) on failure.
    bool savePdf(const QString& path);
    bool saveImages(const QString& base, const char* format);
    bool saveHtml(const QString& path);
    void print();

private:
    void refresh();
    void saveAs(int kind);
    bool finish(bool ok, const QString& error);
    std::function<bool(int, int)> progressWindow(const QString& title);

    Document m_doc;
    ui::Prompter& m_prompter;
    const Session& m_session;
    int m_page = 0;
    double m_zoom = 1.0;
    QLabel* m_view;
    QScrollArea* m_scroll;
    QSpinBox* m_pageBox;
    QLabel* m_pageOf;
    QComboBox* m_zoomBox;
    QPushButton* m_first;
    QPushButton* m_prev;
    QPushButton* m_next;
    QPushButton* m_last;
};

// Lays the report out with a progress window that can cancel; a cancelled document has no pages.
Document prepareWithProgress(const Report& report, const Session& session, QWidget* parent);

} // namespace dz::reports
