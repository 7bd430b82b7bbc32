// The toolbar's accessible interface and its buttons'.
#include "widgets/coolbar_accessibile.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "widgets/clsCoolbar.h"

namespace orvanta::widgets {

namespace {

// One picture button as a screen reader sees it, numbered from 1 as the bar numbers them; it
// reaches the bar through a guarded pointer that turns null when the bar is destroyed.
class PulsanteAccessibile : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PulsanteAccessibile(clsCoolbar* barra, int numero) : barra_(barra), numero_(numero) {}

    // The guarded pointer makes this false once the bar is gone, and every query below then
    // answers empty, invalid or with no action.
    bool isValid() const override { return barra_ && numero_ <= barra_->ButtonCount(); }
    // The button is only painted, so it has no QObject of its own.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(barra_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text quale) const override
    {
        if (!isValid())
            return {};
        if (quale == QAccessible::Name)
            return barra_->ButtonCaption(numero_);
        if (quale == QAccessible::Description)
            return barra_->ButtonToolTip(numero_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = barra_->ButtonRect(numero_);
        // ButtonRect is in the bar's coordinates and the interface must give the screen's: a
        // button at (60, 0) in a bar whose corner is at (100, 200) on screen reports (160, 200).
        return {barra_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PushButton; }
    QAccessible::State state() const override
    {
        QAccessible::State stato;
        if (!isValid()) {
            stato.invalid = true;
            return stato;
        }
        const bool abilitato = barra_->ButtonEnabled(numero_);
        stato.disabled = !abilitato;
        stato.focusable = abilitato;
        // Only one button reads as focused, the keyboard's, and only while the bar itself holds
        // the focus.
        stato.focused = barra_->hasFocus() && barra_->FocusedButton() == numero_;
        stato.invisible = !barra_->isVisible();
        return stato;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override
    {
        // A disabled button offers no action, so a screen reader has nothing to press on it.
        return isValid() && barra_->ButtonEnabled(numero_) ? QStringList{pressAction()}
                                                           : QStringList{};
    }
    // The command runs once the screen reader has its answer: a view it opens, or a dialog,
    // must not hold the call up.
    void doAction(const QString& azione) override
    {
        if (!isValid() || azione != pressAction())
            return;
        // The queued call is delivered only if the bar still exists, and the lambda checks its own
        // copy of the pointer again before pressing.
        QMetaObject::invokeMethod(
            barra_.data(),
            [barra = barra_, numero = numero_] {
                if (barra)
                    barra->PressButton(numero);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<clsCoolbar> barra_;
    int numero_;
};

// The bar, with its buttons as its children.
class BarraAccessibile : public QAccessibleWidget {
public:
    explicit BarraAccessibile(clsCoolbar* barra);
    ~BarraAccessibile() override;

    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* figlio) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    clsCoolbar* Barra() const;

    // The buttons' interfaces, made when first asked for and kept until the bar's goes: a
    // screen reader holds on to their ids.
    mutable QHash<int, QAccessible::Id> figli_;
};

QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto)
{
    auto* barra = qobject_cast<clsCoolbar*>(oggetto);
    // qobject_cast also accepts subclasses, but the class-name test keeps this interface to the
    // toolbar itself; for any other object nullptr lets Qt look elsewhere.
    if (!barra || classe != QLatin1String(clsCoolbar::staticMetaObject.className()))
        return nullptr;
    return new BarraAccessibile(barra);
}

BarraAccessibile::BarraAccessibile(clsCoolbar* barra)
    : QAccessibleWidget(barra, QAccessible::ToolBar)
{
}

BarraAccessibile::~BarraAccessibile()
{
    // Every button interface this bar registered is deleted with it.
    for (const QAccessible::Id id : std::as_const(figli_))
        QAccessible::deleteAccessibleInterface(id);
}

clsCoolbar* BarraAccessibile::Barra() const
{
    return static_cast<clsCoolbar*>(widget());
}

int BarraAccessibile::childCount() const
{
    return Barra()->ButtonCount();
}

QAccessibleInterface* BarraAccessibile::child(int indice) const
{
    if (indice < 0 || indice >= childCount())
        return nullptr;
    // The hash gives 0 for an index not yet asked for, and a new interface is made only then.
    if (const QAccessible::Id id = figli_.value(indice))
        return QAccessible::accessibleInterface(id);
    // Qt counts children from 0 and the bar counts buttons from 1, so index 2 is button 3.
    auto* pulsante = new PulsanteAccessibile(Barra(), indice + 1);
    figli_.insert(indice, QAccessible::registerAccessibleInterface(pulsante));
    return pulsante;
}

int BarraAccessibile::indexOfChild(const QAccessibleInterface* figlio) const
{
    // Only interfaces already made are searched; any other gives -1.
    for (auto i = figli_.cbegin(); i != figli_.cend(); ++i)
        if (QAccessible::accessibleInterface(i.value()) == figlio)
            return i.key();
    return -1;
}

QAccessibleInterface* BarraAccessibile::childAt(int x, int y) const
{
    // Qt passes screen coordinates, and the button rectangles are in the bar's.
    const QPoint punto = Barra()->mapFromGlobal(QPoint(x, y));
    for (int i = 1; i <= childCount(); ++i)
        if (Barra()->ButtonRect(i).contains(punto))
            return child(i - 1);
    return nullptr;
}

QAccessibleInterface* BarraAccessibile::focusChild() const
{
    const int numero = Barra()->FocusedButton();
    // Without the focus, or with no enabled button (FocusedButton gives 0), there is no focused
    // child.
    return Barra()->hasFocus() && numero != 0 ? child(numero - 1) : nullptr;
}

} // namespace

void InstallaAccessibilitaBarra()
{
    // The static's initialiser runs on the first call only, so the factory is installed once
    // however often this is called.
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
}

} // namespace orvanta::widgets
