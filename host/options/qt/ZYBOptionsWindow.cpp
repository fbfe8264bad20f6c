/*
 * Shows one page of settings at a time beside a list of pages, and passes OK, Cancel and Reset on
 * to the editors behind them. The editors are created with the window, but a page's frame is built
 * only when it is first shown. Row n of the list belongs to _pages[n], so the two must grow
 * together. Typing in progress is finished before a page change or a button takes effect. OK and
 * Cancel both end in done, which QDialog calls, and there the editors learn that the window
 * closes.
 */
#include <host/options/qt/ZYBOptionsWindow.h>

#include <host/dialog/ZYBDlgFrames.h>
#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/dialog/qt/ZYBQtFields.h>
#include <host/dialog/qt/ZYBQtIcons.h>
#include <host/options/ZYBSession.h>
#include <host/system/ZYBLog.h>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

struct PageEntry {
    char const* title;
    char const* editor;
    char const* icon;
};

constexpr PageEntry pageEntries[] = {
    {"General", "ZYBDrwOptGalEditor", "I_DisplayGrid"},
    {"Layout", "ZYBDrwOptLayoutEditor", "I_DrwSheet"},
    {"View", "ZYBDrwOptViewEditor", "I_DrwFrontView"},
    {"Generation", "ZYBDrwOptGenEditor", "I_GenDim"},
    {"Geometry", "ZYBDrwOptGeoEditor", "I_SketchElements"},
    {"Dimension", "ZYBDrwOptDimEditor", "I_DrwDim"},
    {"Manipulators", "ZYBDrwOptManipEditor", "I_Select"},
    {"Annotation", "ZYBDrwOptAnnotEditor", "I_DrwText"},
    {"Legacy interoperability", "ZYBDrwOptPlixEditor", "I_Dim2D"},
    {"Administration", "ZYBDrwOptAdminEditor", "I_DrwDrawing"},
};

} // namespace

ZYBOptionsWindow::ZYBOptionsWindow(ZYBSession& session)
    : _session(session), _message(new QLabel(this)), _list(new QListWidget(this)), _area(new ZYBQtScrollArea(this)),
      _buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset, this))
{
    setWindowTitle("Drafting options");
    CreateEditors();
    LayOut();

    // Not earlier: on all but a first start, it is the editors that make the keys known.
    std::string const mistakes = session.Settings().AdministrationMistakes();
    ZYBErrorLog(mistakes.c_str());
    std::string notices;
    for (std::string const& notice : session.Notices())
        notices += notice + '\n';
    Tell(notices + mistakes);

    // This has to come before setCurrentRow below, whose signal is what shows the first page.
    connect(_list, &QListWidget::currentRowChanged, this, &ZYBOptionsWindow::ShowPage);
    connect(_buttons, &QDialogButtonBox::accepted, this, &ZYBOptionsWindow::accept);
    connect(_buttons, &QDialogButtonBox::rejected, this, &ZYBOptionsWindow::reject);
    connect(_buttons->button(QDialogButtonBox::Reset), &QPushButton::clicked, this, &ZYBOptionsWindow::ResetPage);
    _list->setCurrentRow(0);
}

ZYBOptionsWindow::~ZYBOptionsWindow()
{
    // The list is a child widget and outlives _pages, so a row change during its teardown must no
    // longer reach ShowPage.
    _list->disconnect(this);
    // Left to itself, a Page would destroy its frame before its editor, in reverse order of
    // declaration.
    for (Page& page : _pages)
        page.editor.reset(); // it points at its page
}

void ZYBOptionsWindow::CreateEditors()
{
    ZYBUserSettingsManager manager;
    for (PageEntry const& entry : pageEntries) {
        // An editor that cannot be created gets neither a page nor a row, which keeps the indexes
        // in step.
        if (auto editor = manager.CreateEditor(entry.editor)) {
            _pages.push_back({std::move(editor), nullptr});
            auto* item = new QListWidgetItem(ZYBQtIcon(entry.icon), entry.title, _list);
            item->setSizeHint({0, ZYBDlgPeer::RowHeight(*this) + 8});
        }
    }
}

void ZYBOptionsWindow::LayOut()
{
    constexpr int mostMessageLines = 12; // the pages stay usable, and the log has the rest
    int const line = fontMetrics().height();

    _message->setObjectName("message");
    // Messages carry paths and error texts, in which angle brackets must appear as they are.
    _message->setTextFormat(Qt::PlainText);
    _message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _message->setWordWrap(true);
    _message->setMargin(8);
    _message->setAlignment(Qt::AlignTop);
    _message->setMaximumHeight(mostMessageLines * line + 2 * _message->margin());
    _message->setAutoFillBackground(true);
    QPalette warning;
    warning.setColor(QPalette::Window, QColor(0xFF, 0xE9, 0xB0));
    warning.setColor(QPalette::WindowText, QColor(0x40, 0x2D, 0x00));
    _message->setPalette(warning);

    _list->setObjectName("pages");
    _list->setAccessibleName("Pages");
    _list->setIconSize({24, 24});
    _list->setFixedWidth(14 * line);

    auto* pages = new QVBoxLayout(_area->widget());
    pages->setContentsMargins(14, 12, 14, 4);
    pages->setAlignment(Qt::AlignTop);

    _buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    _buttons->button(QDialogButtonBox::Reset)->setToolTip("Sets this page back to your administrator's values.");

    auto* grid = new QGridLayout(this);
    grid->addWidget(_message, 0, 0, 1, 2);
    grid->addWidget(_list, 1, 0);
    grid->addWidget(_area, 1, 1);
    grid->addWidget(_buttons, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);

    constexpr QSize windowDecoration(16, 64);
    // The size follows the font: 16 pixels a line ask for 960 by 768, and an available area of
    // 1366 by 768 cuts that to 960 by 704.
    resize(QSize(60 * line, 48 * line).boundedTo(screen()->availableSize() - windowDecoration));
}

void ZYBOptionsWindow::BuildPage(Page& page)
{
    page.frame.reset(new ZYBDlgFrame(nullptr, "page", ZYBDlgStyles::GridFrame));
    if (!page.frame)
        return;
    QWidget* holder = page.frame->GetPeer().Widget();
    // Stays hidden while the editor fills it; ShowPage makes it visible afterwards.
    holder->hide();
    _area->widget()->layout()->addWidget(holder);

    page.editor->BuildFrame(page.frame.get());
    // Only direct children are placed; what lies deeper stays as the editor arranged it. They all
    // get the same position, which suits an editor that builds one outer widget.
    for (QWidget* built : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        page.frame->GetPeer().Place(built, {0, 0, 1, 1}, ZYBDlgAttach::Remainder);
    ArrangeTabOrder({_list, holder});
}

void ZYBOptionsWindow::ShowPage(int index)
{
    // The list reports -1 when no row is current, which is no index into _pages.
    if (index < 0)
        return;
    FinishTyping(*this);
    for (Page const& page : _pages)
        if (page.frame)
            page.frame->SetVisibility(ZYBDlgState::Hidden);

    Page& page = _pages[index];
    if (!page.frame)
        BuildPage(page);
    // Called at each visit and not just after building, so that the editor can catch up with what
    // other pages have changed meanwhile.
    page.editor->InitializeFrame(nullptr);
    if (page.frame)
        page.frame->SetVisibility(ZYBDlgState::Shown);
    // All pages share one scroll area, which would otherwise keep the position of the previous
    // page.
    _area->verticalScrollBar()->setValue(0);
}

void ZYBOptionsWindow::ResetPage()
{
    if (_list->currentRow() < 0)
        return;
    FinishTyping(*this);
    ZYBIUserSettings& editor = *_pages[_list->currentRow()].editor;
    // The reset alone need not reach the controls, so the page is initialized again, as when it is
    // shown.
    editor.ResetToAdminValues();
    editor.InitializeFrame(nullptr);
}

void ZYBOptionsWindow::accept()
{
    FinishTyping(*this);
    // Editors whose page was never opened are called too, so SaveSettings has to work without a
    // frame.
    for (Page const& page : _pages) {
        page.editor->SaveSettings(nullptr);
        // Editors have no way to say that a save failed. They share one store, so the others would fail too.
        if (std::string const& error = _session.Settings().SaveError(); !error.empty())
            return Tell("Your changes could not be saved: " + error + ". They are still here; try OK again.");
    }
    QDialog::accept();
}

// QDialog also comes here for the Escape key and for the close button of the window.
void ZYBOptionsWindow::reject()
{
    FinishTyping(*this); // or it would arrive after the rollback
    for (Page const& page : _pages)
        page.editor->CancelSettings(nullptr);
    QDialog::reject();
}

void ZYBOptionsWindow::done(int result)
{
    for (Page const& page : _pages)
        page.editor->CloseWindowFromEditor();
    QDialog::done(result);
}

void ZYBOptionsWindow::Tell(std::string const& message)
{
    // The constructor ends each notice with a line break, and trimming keeps the last one from
    // adding an empty line.
    _message->setText(QString::fromStdString(message).trimmed());
    _message->setHidden(message.empty());
}
