#include "screens/settings/ControlesPanel.h"

#include "settings/panel/TemaCajaCierre.h"
#include "settings/panel/TemaComandas.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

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
    c->setMinimumHeight(kAlto);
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
    b->setMinimumHeight(kAlto + 6);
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
    v->addStretch();
    return p;
}

QGroupBox* marco(const QString& caption, QLayout* contenido, const char* nombre)
{
    auto* g = new QGroupBox(caption);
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
