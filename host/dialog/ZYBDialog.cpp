/*
 * Keeps a tree of dialog nodes and passes what is asked of a node on to its peer, which holds the
 * toolkit widget. A node with a parent enters itself in the parent's list and looks up its texts
 * when constructed; when destroyed, it destroys its children first and then takes itself off that
 * list. The texts are kept here as well as shown, so the choice of tooltip can be made again
 * whenever one of them changes.
 */
#include <host/dialog/ZYBDialog.h>

#include <host/dialog/qt/ZYBDlgPeer.h>
#include <host/system/ZYBMsgCatalog.h>

#include <QCoreApplication>

ZYB_DEFINE_CLASS(ZYBDialog, ZYBBaseUnknown, "Host")

namespace {

ZYBMsgCatalog::Entry const* FindInCatalogues(ZYBDialog const& owner, ZYBString const& name)
{
    constexpr int longestChain = 32; // an override that ignores its index never ends the chain
    for (int index = 0; index < longestChain; ++index) {
        char const* catalogue = owner.GetResourceFilename(index);
        if (!catalogue)
            break;
        if (auto const* entry = ZYBMsgCatalog::Find(catalogue, name))
            return entry;
    }
    return nullptr;
}

} // namespace

ZYBDialog::ZYBDialog(ZYBDialog* parent, ZYBString const& name)
    : ZYBCommand(name), _parent(parent),
      _peer(std::make_unique<ZYBDlgPeer>(*this, parent ? &parent->GetPeer() : nullptr))
{
    if (!parent)
        return;
    parent->_children.push_back(this);
    // The search starts at the parent because this node's own overrides do not exist yet during
    // construction. If no dialog up to the root names a catalogue, the texts stay empty.
    ZYBDialog const* owner = parent;
    while (owner->_parent && !owner->GetResourceFilename(0))
        owner = owner->_parent;
    if (auto const* entry = FindInCatalogues(*owner, name))
        _texts = {.title = entry->title, .shortHelp = {}, .help = {}, .longHelp = entry->help};
}

ZYBDialog::ZYBDialog(ZYBDialog const& other)
    : ZYBCommand(other), _texts(other._texts), _peer(std::make_unique<ZYBDlgPeer>(*this, nullptr))
{}

// Parent, children and the ZYBCommand part are left as they are.
ZYBDialog& ZYBDialog::operator=(ZYBDialog const& other)
{
    if (this != &other) {
        _texts = other._texts;
        SetTitle(_texts.title);
        ShowHelp();
    }
    return *this;
}

ZYBDialog::~ZYBDialog()
{
    // The derived parts are gone, so the widget must not call back while it loses its focus and its children.
    _peer->Widget()->blockSignals(true);
    // Each child takes itself off this list in its own destructor, which is what ends the loop.
    // The child added last goes first.
    while (!_children.empty())
        delete _children.back();
    if (_parent)
        std::erase(_parent->_children, this);
}

char* ZYBDialog::GetResourceFilename(int /*index*/) const
{
    return nullptr;
}

void ZYBDialog::SetTitle(ZYBUnicodeString const& title)
{
    _texts.title = title;
    _peer->ShowTitle(ToQt(title));
}

void ZYBDialog::SetShortHelp(ZYBUnicodeString const& help)
{
    _texts.shortHelp = help;
    ShowHelp();
}

void ZYBDialog::SetHelp(ZYBUnicodeString const& help)
{
    _texts.help = help;
    ShowHelp();
}

void ZYBDialog::SetLongHelp(ZYBUnicodeString const& help)
{
    _texts.longHelp = help;
    ShowHelp();
}

void ZYBDialog::ShowHelp()
{
    // Long help wins over help, and help over short help.
    ZYBUnicodeString const& brief = _texts.help.IsEmpty() ? _texts.shortHelp : _texts.help;
    _peer->ShowHelp(ToQt(_texts.longHelp.IsEmpty() ? brief : _texts.longHelp));
}

void ZYBDialog::SetIconName(ZYBString const& normal, ZYBString const& /*selected*/, ZYBString const& /*focused*/,
                            ZYBString const& /*disabled*/, int /*flags*/)
{
    _peer->ShowIcon(ToQt(normal));
}

unsigned long ZYBDialog::GetSensitivity() const
{
    return _peer->IsEnabled() ? ZYBDlgState::Enabled : ZYBDlgState::Disabled;
}

void ZYBDialog::SetSensitivity(unsigned long state)
{
    _peer->Enable(state != ZYBDlgState::Disabled);
}

void ZYBDialog::SetVisibility(unsigned long state)
{
    QWidget* widget = _peer->Widget();
    bool const show = state != ZYBDlgState::Hidden;
    // Showing a window that is already visible does nothing in Qt, so it is activated explicitly.
    if (show && widget->isWindow() && widget->isVisible())
        widget->activateWindow();
    widget->setVisible(show);
}

void ZYBDialog::SetGridConstraints(int row, int column, int columnSpan, int rowSpan, ZYBDlgAttach attach)
{
    // QRect takes x before y: row 2, column 0, a column span of 3 and a row span of 1 become
    // QRect(0, 2, 3, 1). A node without a parent has no grid to sit in.
    if (_parent)
        _parent->_peer->Place(_peer->Widget(), QRect(column, row, columnSpan, rowSpan), attach);
}

void ZYBDialog::SetGridColumnResizable(int column, int resizable)
{
    _peer->StretchColumn(column, resizable != 0);
}

void ZYBDialog::SetGridRowResizable(int row, int resizable)
{
    _peer->Grid().setRowStretch(row, resizable ? 1 : 0);
}

void ZYBDialog::RequestDelayedDestruction()
{
    QPointer<QWidget> const alive = _peer->Widget();
    alive->hide();
    auto const destroy = [this, alive] {
        if (alive) // else the parent was quicker
            delete this;
    };
    // Queued on the application, so that it runs from the event loop and not while a handler of
    // this widget is still on the stack.
    QMetaObject::invokeMethod(QCoreApplication::instance(), destroy, Qt::QueuedConnection);
}
