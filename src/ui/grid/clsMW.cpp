#include "ui/grid/clsMW.h"

#include "ui/grid/FlexGrid.h"

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

namespace {
constexpr int kMuesca = 120; // the angle of one wheel notch, in eighths of a degree
}

clsMW::clsMW(QObject* padre) : QObject(padre) {}

void clsMW::InitMouseWheel(QWidget* ventana)
{
    if (!ventana)
        return;
    m_ventanas.removeIf([](const QPointer<QWidget>& v) { return v.isNull(); });
    for (const auto& v : std::as_const(m_ventanas))
        if (v == ventana)
            return;

    QAbstractScrollArea* area = nullptr;
    QList<QWidget*> superficies;
    if (auto* grid = qobject_cast<FlexGrid*>(ventana)) {
        QTableView* vista = grid->vista();
        area = vista;
        // Wheel turns over the fixed bands reach the grid itself once the headers let them go.
        superficies = {vista->viewport(),
                       vista->horizontalHeader()->viewport(),
                       vista->verticalHeader()->viewport(),
                       vista->verticalScrollBar(),
                       vista->horizontalScrollBar(),
                       grid};
    } else if (auto* otra = qobject_cast<QAbstractScrollArea*>(ventana)) {
        area = otra;
        superficies = {otra->viewport(), otra->verticalScrollBar(), otra->horizontalScrollBar(), otra};
    } else {
        return;
    }
    m_ventanas.append(ventana);
    for (QWidget* s : superficies) {
        m_enganches.insert(s, Enganche{area, 0});
        s->installEventFilter(this);
        connect(s, &QObject::destroyed, this, [this](QObject* o) { m_enganches.remove(o); });
    }
}

bool clsMW::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::Wheel)
        return QObject::eventFilter(objeto, evento);
    auto it = m_enganches.find(objeto);
    if (it == m_enganches.end() || !it->area)
        return QObject::eventFilter(objeto, evento);
    auto* rueda = static_cast<QWheelEvent*>(evento);
    // Only the vertical turn counts; a sideways turn scrolls nothing.
    const int giro = rueda->angleDelta().y();
    if ((giro > 0 && it->acumulado < 0) || (giro < 0 && it->acumulado > 0))
        it->acumulado = 0; // the wheel changed direction
    it->acumulado += giro;
    if (std::abs(it->acumulado) >= kMuesca) {
        // Towards the user (a negative turn) is one line down.
        const bool abajo = it->acumulado < 0;
        it->acumulado = 0;
        it->area->verticalScrollBar()->triggerAction(abajo ? QAbstractSlider::SliderSingleStepAdd
                                                           : QAbstractSlider::SliderSingleStepSub);
    }
    rueda->accept();
    return true;
}
