/*
 * Small builders for the settings panel, which give its check boxes, text boxes, buttons, forms,
 * frames and scrolling pages a common look and finger-sized rows. The widgets are made without a
 * parent: they belong to the caller until a layout or container takes them.
 */
#include "screens/settings/ControlesPanel.h"

#include "settings/panel/TemaCajaCierre.h"
#include "settings/panel/TemaComandas.h"
#include "ui/touch/EstiloTactil.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// The first theme wins when both know the control; if neither does, the text is empty and Qt shows
// no tooltip.
QString ayuda(const QString& control)
{
    const QString t = TemaComandas::ayuda(control);
    return t.isEmpty() ? TemaCajaCierre::ayuda(control) : t;
}

} // namespace

namespace ControlesPanel
{

QCheckBox* casilla(const char* nombre, const char* caption)
{
    auto* c = new QCheckBox(QString::fromUtf8(caption));
    c->setObjectName(QString::fromUtf8(nombre));
    c->setMinimumHeight(EstiloTactil::kLadoMinimo); // the whole row is the finger's target
    // Help is looked up by object name, so the name must be set before this.
    c->setToolTip(ayuda(c->objectName()));
    return c;
}

QLineEdit* caja(const QString& nombre)
{
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    c->setMinimumHeight(kAlto);
    return c;
}

QPushButton* boton(const char* nombre, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setObjectName(QString::fromUtf8(nombre));
    b->setMinimumHeight(EstiloTactil::kLadoMinimo);
    return b;
}

QFormLayout* formulario()
{
    auto* f = new QFormLayout;
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return f;
}

QWidget* pagina(QLayout* contenido)
{
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    v->addLayout(contenido);
    // The stretch takes the spare height and keeps the rows together at the top.
    v->addStretch();
    // Rows a finger hits may not fit the panel's height at 1024x768: the page scrolls instead.
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the area instead of keeping its own size.
    area->setWidgetResizable(true);
    area->setWidget(p);
    return area;
}

QGroupBox* marco(const QString& caption, QLayout* contenido, const char* nombre)
{
    auto* g = new QGroupBox(caption);
    // A null name leaves the object name empty.
    if (nombre)
        g->setObjectName(QString::fromUtf8(nombre));
    g->setLayout(contenido);
    return g;
}

QVBoxLayout* columna(std::initializer_list<QWidget*> widgets)
{
    auto* v = new QVBoxLayout;
    for (QWidget* w : widgets)
        v->addWidget(w);
    return v;
}

} // namespace ControlesPanel
