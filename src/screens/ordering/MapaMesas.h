#pragma once

#include "screens/ordering/ModuleMesas.h"

#include <QWidget>

class QGroupBox;

// The table map as the order-taking screen shows it: the frame of zone buttons above the map area.
// It draws the stored map and shows one zone at a time; pressing a zone button shows that zone. The
// host paints the table buttons (tablas()) and answers mesaPulsada. Every resize draws again, so the
// tables always follow the area's size.
class MapaMesas : public QWidget
{
    Q_OBJECT

public:
    explicit MapaMesas(QWidget* padre = nullptr);

    // Reads and draws the map, then shows zone 0 (in map mode).
    void cargar();
    void mostrarZona(int zona);
    int zonaActual() const { return m_zona; }
    ModuleMesas::ControlesMapa& controles() { return m_controles; }
    QWidget* area() const { return m_controles.area; }

signals:
    void mesaPulsada(int indice);
    void zonaPulsada(int indice);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void conectarNuevos();

    QGroupBox* m_marco = nullptr;
    ModuleMesas::ControlesMapa m_controles;
    int m_zona = 0;
    bool m_cargado = false;
};
