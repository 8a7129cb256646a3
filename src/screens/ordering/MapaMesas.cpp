/*
 * Builds the table map's widgets and keeps them in step with the stored map. The constructor lays
 * out the frame and the area and makes one hidden button per list; cargar() then has ModuleMesas
 * fill the lists, connects the buttons it finds new and narrows the view to a zone. After the
 * first cargar(), a resize runs that whole path again.
 */
#include "screens/ordering/MapaMesas.h"

#include "ordering/ListasMapa.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr const char* kConectado = "mapaConectado";

} // namespace

MapaMesas::MapaMesas(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("MapaMesas"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    m_marco = new QGroupBox(QStringLiteral("Zonas o Pisos del Negocio"), this);
    m_marco->setObjectName(QStringLiteral("frmZonas"));
    m_marco->setFixedHeight(Twips::aPixeles(1250)); // room for zone buttons a finger hits
    auto* filaZonas = new QWidget(m_marco);
    filaZonas->setObjectName(QStringLiteral("filaZonas"));
    auto* capaMarco = new QVBoxLayout(m_marco);
    capaMarco->setContentsMargins(4, 4, 4, 4);
    capaMarco->addWidget(filaZonas);
    capa->addWidget(m_marco);

    m_controles.marcoZonas = filaZonas;
    m_controles.area = new QWidget(this);
    m_controles.area->setObjectName(QStringLiteral("pctZona"));
    m_controles.area->setAutoFillBackground(true);
    capa->addWidget(m_controles.area, 1);

    auto* zona = new QPushButton(filaZonas);
    zona->setObjectName(QStringLiteral("cmdZona"));
    zona->hide();
    auto* mesa = new QPushButton(m_controles.area);
    mesa->setObjectName(QStringLiteral("cmdMesa"));
    mesa->hide();
    m_controles.zonas << zona;
    m_controles.mesas << mesa;
}

void MapaMesas::cargar()
{
    m_cargado = true;
    ModuleMesas::CargarMapaMesas(m_controles);
    conectarNuevos();
    // In variable mode the open tables stay shown with no zone filter. In map mode a reload keeps
    // the zone in view if it still exists: with zone 2 shown and only 2 zones read, 2 < 2 fails
    // and zone 0 is shown.
    if (!ComandaMesaVariable)
        mostrarZona(m_zona < ListaZonas.size() ? m_zona : 0);
}

void MapaMesas::mostrarZona(int zona)
{
    m_zona = zona;
    ModuleMesas::MostrarZona(QString::number(zona), m_controles);
}

void MapaMesas::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Until the host has called cargar() once, the first layout passes cause no database read.
    if (m_cargado)
        cargar();
}

void MapaMesas::conectarNuevos()
{
    // This runs after each load, so the property marks buttons already connected; without it a
    // press after two loads would emit twice. The slot holds the index, so a button must keep its
    // place in the list.
    for (int i = 0; i < m_controles.zonas.size(); ++i) {
        QAbstractButton* b = m_controles.zonas[i];
        if (!b || b->property(kConectado).toBool())
            continue;
        b->setProperty(kConectado, true);
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            // The zone changes before the signal goes out, so a host answering it already gets the
            // new zone from zonaActual().
            if (!ComandaMesaVariable)
                mostrarZona(i);
            emit zonaPulsada(i);
        });
    }
    for (int i = 0; i < m_controles.mesas.size(); ++i) {
        QAbstractButton* b = m_controles.mesas[i];
        if (!b || b->property(kConectado).toBool())
            continue;
        b->setProperty(kConectado, true);
        connect(b, &QAbstractButton::clicked, this, [this, i] { emit mesaPulsada(i); });
    }
}
