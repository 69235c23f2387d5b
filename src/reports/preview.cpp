/*
 * A modal dialog that shows one laid-out page at a time as a rendered image, with page navigation
 * and zoom. refresh is the one place that syncs the page controls with m_page and re-renders.
 * Printing and the three save formats each drive a progress window from progressWindow and report
 * failures through finish. A static test hook lets run hand the dialog to a callback instead of
 * entering a modal loop. prepareWithProgress wraps Report::prepare in a cancellable progress
 * dialog.
 */
#include "reports/preview.h"

#include "reports/render.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace dz::reports {

namespace {
// A function-local static shared by every dialog; it stays empty unless a test sets it, and while
// empty run uses exec.
std::function<void(PreviewDialog&)>& testHook()
{
    static std::function<void(PreviewDialog&)> hook;
    return hook;
}

enum SaveKind { Pdf, Png, Jpeg, Html };
} // namespace

PreviewDialog::PreviewDialog(Document doc, ui::Prompter& prompter, const Session& session, QWidget* parent)
    : QDialog(parent), m_doc(std::move(doc)), m_prompter(prompter), m_session(session)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(tr("Pregled stampe"));
    setModal(true);
    resize(980, 860);
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    QPushButton* printButton = button("ButtPrint", tr("Stampaj"));
    QPushButton* pdf = button("ButtSavePdf", tr("Sacuvaj PDF"));
    QPushButton* images = button("ButtSaveImages", tr("Sacuvaj slike"));
    QPushButton* html = button("ButtSaveHtml", tr("Sacuvaj HTML"));
    bar->addSpacing(16);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("ComboZoom"));
    // Each entry stores its factor as item data, e.g. "150 %" stores 1.5, which the activated
    // handler passes to setZoom.
    for (int z : {25, 50, 75, 100, 125, 150, 200, 300})
        m_zoomBox->addItem(QStringLiteral("%1 %").arg(z), z / 100.0);
    bar->addWidget(m_zoomBox);
    bar->addSpacing(16);
    m_first = button("ButtFirst", QStringLiteral("|<"));
    m_prev = button("ButtPrev", QStringLiteral("<"));
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("SpinPage"));
    // With no pages the range is 0 to 1 and refresh shows 0; with 5 pages the range is 1 to 5.
    m_pageBox->setRange(pageCount() > 0 ? 1 : 0, std::max(1, pageCount()));
    bar->addWidget(m_pageBox);
    m_pageOf = new QLabel(this);
    bar->addWidget(m_pageOf);
    m_next = button("ButtNext", QStringLiteral(">"));
    m_last = button("ButtLast", QStringLiteral(">|"));
    bar->addStretch(1);
    QPushButton* close = button("ButtClose", tr("Zatvori"));
    outer->addLayout(bar);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("PreviewArea"));
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new QLabel;
    m_view->setObjectName(QStringLiteral("PreviewPage"));
    m_scroll->setWidget(m_view);
    outer->addWidget(m_scroll, 1);

    // Printing and saving are disabled when there is nothing to output.
    for (QPushButton* b : {printButton, pdf, images, html})
        b->setEnabled(pageCount() > 0);
    connect(printButton, &QPushButton::clicked, this, &PreviewDialog::print);
    connect(pdf, &QPushButton::clicked, this, [this] { saveAs(Pdf); });
    connect(images, &QPushButton::clicked, this, [this] { saveAs(Png); });
    connect(html, &QPushButton::clicked, this, [this] { saveAs(Html); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_first, &QPushButton::clicked, this, [this] { setPage(0); });
    connect(m_prev, &QPushButton::clicked, this, [this] { setPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { setPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { setPage(pageCount() - 1); });
    // The spin box counts from 1 while setPage counts from 0; refresh blocks this signal when it
    // sets the value, so no loop arises.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int v) { setPage(v - 1); });
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) { setZoom(m_zoomBox->itemData(i).toDouble()); });
    // Index 3 is the 100 % entry, matching the default m_zoom of 1.0; setCurrentIndex does not
    // emit activated, so no extra render happens.
    m_zoomBox->setCurrentIndex(3);
    refresh();
}

void PreviewDialog::setTestHook(std::function<void(PreviewDialog&)> hook) { testHook() = std::move(hook); }

int PreviewDialog::run()
{
    // With a hook, the dialog is shown without a modal loop, the hook drives it, and run returns
    // the Accepted result.
    if (testHook()) {
        show();
        testHook()(*this);
        accept();
        return result();
    }
    return exec();
}

void PreviewDialog::setPage(int page)
{
    if (pageCount() == 0)
        return;
    // Out-of-range requests snap to the ends, e.g. page 7 of 5 pages becomes index 4, and -1
    // becomes 0.
    page = std::clamp(page, 0, pageCount() - 1);
    // Re-rendering is skipped only when this page is already shown; the null-pixmap check lets the
    // first request render.
    if (page == m_page && !m_view->pixmap().isNull())
        return;
    m_page = page;
    refresh();
}

void PreviewDialog::setZoom(double zoom)
{
    // Values outside 0.1 to 5.0 are clamped; a factor with no combo entry leaves the combo's
    // selection unchanged.
    m_zoom = std::clamp(zoom, 0.1, 5.0);
    const int i = m_zoomBox->findData(m_zoom);
    if (i >= 0)
        m_zoomBox->setCurrentIndex(i);
    refresh();
}

void PreviewDialog::refresh()
{
    const int n = pageCount();
    m_pageOf->setText(QStringLiteral("/ %1").arg(n));
    {
        // Without the blocker, setValue would fire valueChanged and call setPage again.
        const QSignalBlocker block(m_pageBox);
        m_pageBox->setValue(n > 0 ? m_page + 1 : 0);
    }
    m_first->setEnabled(m_page > 0);
    m_prev->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < n);
    m_last->setEnabled(m_page + 1 < n);
    if (n == 0) {
        m_view->setText(m_session.msg(QStringLiteral("Nema stranica za prikaz."), QStringLiteral("No pages to show.")));
        m_view->adjustSize();
        return;
    }
    // Rendering at 96 × zoom × device ratio and then tagging the image with that ratio keeps it
    // sharp. At 100 % on a 2× screen, for example, the page is rendered at 192 dpi but displayed
    // at its logical size.
    const double dpr = devicePixelRatioF();
    QImage img = renderPage(m_doc.pages[m_page], 96.0 * m_zoom * dpr);
    img.setDevicePixelRatio(dpr);
    m_view->setPixmap(QPixmap::fromImage(img));
    m_view->adjustSize();
}

std::function<bool(int, int)> PreviewDialog::progressWindow(const QString& title)
{
    // The shared pointer keeps the progress dialog alive as long as the returned callback. The
    // starting maximum is at least 1, and the callback replaces it with the total it is given.
    auto dlg = std::make_shared<QProgressDialog>(title, tr("Otkazi"), 0, std::max(1, pageCount()), this);
    dlg->setObjectName(QStringLiteral("ExportProgress"));
    dlg->setWindowModality(Qt::WindowModal);
    dlg->setMinimumDuration(400);
    return [dlg](int done, int total) {
        dlg->setMaximum(total);
        dlg->setValue(done);
        // Processing events inside the callback lets the window repaint and the cancel button be
        // seen while the export runs on this thread.
        QApplication::processEvents();
        return !dlg->wasCanceled();
    };
}

bool PreviewDialog::finish(bool ok, const QString& error)
{
    // The error text "cancelled" marks a user cancel, which returns false without a message.
    if (!ok && error != QLatin1String("cancelled"))
        m_prompter.error(m_session.msg(QStringLiteral("Snimanje nije uspelo: ") + error,
                                       QStringLiteral("Saving failed: ") + error));
    return ok;
}

bool PreviewDialog::savePdf(const QString& path)
{
    QString error;
    const bool ok = exportPdf(m_doc, path, &error, progressWindow(tr("Snimanje PDF...")));
    return finish(ok, error);
}

bool PreviewDialog::saveImages(const QString& base, const char* format)
{
    QString error;
    const bool ok = exportImages(m_doc, base, format, 150, &error, nullptr, progressWindow(tr("Snimanje slika...")));
    return finish(ok, error);
}

bool PreviewDialog::saveHtml(const QString& path)
{
    QString error;
    const bool ok = exportHtml(m_doc, path, &error, progressWindow(tr("Snimanje HTML...")));
    return finish(ok, error);
}

void PreviewDialog::saveAs(int kind)
{
    const QString filter = kind == Pdf    ? QStringLiteral("PDF (*.pdf)")
                           : kind == Html ? QStringLiteral("HTML (*.html *.htm)")
                                          : QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg)");
    const QString suggested = kind == Pdf ? QStringLiteral("report.pdf")
                              : kind == Html ? QStringLiteral("report.html")
                                             : QStringLiteral("report.png");
    const QString path = m_prompter.saveFileName(tr("Sacuvaj kao"), filter, suggested);
    // An empty path means the file dialog was dismissed.
    if (path.isEmpty())
        return;
    // The image format comes from the chosen name's extension, ignoring case: ".JPG" or ".jpeg"
    // selects JPEG, and anything else selects PNG.
    if (kind == Pdf)
        savePdf(path);
    else if (kind == Html)
        saveHtml(path);
    else
        saveImages(path, path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
                                 || path.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive)
                             ? "JPEG"
                             : "PNG");
}

void PreviewDialog::print()
{
    if (pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The printer starts with the first page's paper size; full-page mode makes the printer's
    // origin the paper corner, matching the layout's page units.
    printer.setPageSize(QPageSize(m_doc.pages.front().sizeMm, QPageSize::Millimeter));
    printer.setFullPage(true);
    printer.setFromTo(1, pageCount());
    QPrintDialog dlg(&printer, this);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    int from = 1, to = pageCount();
    // A chosen range is used only when its start is positive, and its end is capped at the page
    // count, e.g. 3 to 99 on 10 pages prints 3 to 10.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = std::min(printer.toPage(), pageCount());
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = m_page + 1;
    }
    QPainter p;
    if (!p.begin(&printer)) {
        finish(false, m_session.msg(QStringLiteral("stampac nije dostupan"), QStringLiteral("the printer is not available")));
        return;
    }
    // Converts page units of 1/96 inch to printer dots, e.g. a 1200 dpi printer gives a scale of
    // 12.5.
    const double scale = printer.resolution() / 96.0;
    auto progress = progressWindow(tr("Stampanje..."));
    for (int i = from - 1; i < to; ++i) {
        // Every page after the first sets its own paper size before newPage, so a document with
        // mixed sizes prints each page on fitting paper.
        if (i > from - 1) {
            printer.setPageSize(QPageSize(m_doc.pages[i].sizeMm, QPageSize::Millimeter));
            printer.newPage();
        }
        paintPage(p, m_doc.pages[i], scale);
        // Reports pages painted so far: printing 3 to 5, page 3 (i = 2) reports 1 of 3. On cancel
        // the job is aborted silently.
        if (!progress(i - from + 2, to - from + 1)) {
            printer.abort();
            p.end();
            return;
        }
    }
    // A job the printing system refused is said, not taken for printed.
    if (!p.end() || printer.printerState() == QPrinter::Error)
        finish(false, m_session.msg(QStringLiteral("stampanje nije uspelo"), QStringLiteral("printing failed")));
}

Document prepareWithProgress(const Report& report, const Session& session, QWidget* parent)
{
    QProgressDialog dlg(session.msg(QStringLiteral("Priprema izvestaja..."), QStringLiteral("Preparing the report...")),
                        session.msg(QStringLiteral("Otkazi"), QStringLiteral("Cancel")), 0, 100, parent);
    dlg.setObjectName(QStringLiteral("ReportProgress"));
    dlg.setWindowModality(Qt::WindowModal);
    dlg.setMinimumDuration(500);
    // The maximum is kept at least 1 so a total of 0 does not collapse the bar's range; returning
    // false from the callback asks prepare to stop.
    Document doc = report.prepare([&dlg](int done, int total) {
        dlg.setMaximum(std::max(1, total));
        dlg.setValue(done);
        QApplication::processEvents();
        return !dlg.wasCanceled();
    });
    return doc;
}

} // namespace dz::reports
