/*
 * Shows up to three text lines or, in the same grid cells, a button that asks for them. mostrar()
 * switches between the two states, and the constructor ends by calling it with an empty list, so a
 * new panel starts with the button. A press only emits asignar(); the lines appear when the owner
 * calls mostrar().
 */
#include "screens/ordering/PanelTercero.h"

#include "ui/drawing/Twips.h"
#include "ui/touch/EstiloTactil.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace
{
constexpr int kLineas = 3;
}

PanelTercero::PanelTercero(const QString& titulo, const QString& boton, QWidget* padre)
    : QWidget(padre), m_boton(new QPushButton(boton, this))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(p);
    auto* capa = new QGridLayout(this);
    capa->setContentsMargins(4, 2, 4, 2);
    capa->setSpacing(1);
    auto* rotulo = new QLabel(titulo, this);
    QFont negrita = rotulo->font();
    negrita.setBold(true);
    rotulo->setFont(negrita);
    capa->addWidget(rotulo, 0, 0);
    for (int i = 0; i < kLineas; ++i) {
        auto* l = new QLabel(this);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        m_lineas << l;
        capa->addWidget(l, i + 1, 0);
    }
    m_boton->setMinimumHeight(std::max(Twips::aPixeles(600), EstiloTactil::kLadoMinimo));
    // Laid over rows 1 to 3, the cells of the lines; mostrar() never leaves both visible.
    capa->addWidget(m_boton, 1, 0, kLineas, 1);
    connect(m_boton, &QPushButton::clicked, this, &PanelTercero::asignar);
    mostrar({});
}

void PanelTercero::mostrar(const QStringList& lineas)
{
    // The first line decides: {"", "x"} counts as no party.
    const bool hay = !lineas.isEmpty() && !lineas.first().isEmpty();
    for (int i = 0; i < m_lineas.size(); ++i) {
        // value(i) is empty past the end, so a short list is fine and a fourth entry is ignored.
        m_lineas[i]->setText(hay ? lineas.value(i) : QString());
        m_lineas[i]->setVisible(hay);
    }
    m_boton->setVisible(!hay);
}

QStringList PanelTercero::lineas() const
{
    QStringList r;
    for (const QLabel* l : m_lineas)
        r << l->text();
    return r;
}
