#pragma once

#include "inventory/RegistroInsumo.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QFrame;
class TextSearch;

// "Kardek de Inventario": the stock card of one ingredient from a date: its counts, the movements
// between them, the differences the counts found and the running balance. It writes nothing.
class DialogKardex : public QWidget
{
    Q_OBJECT
public:
    explicit DialogKardex(QWidget* parent = nullptr);

    const RegistroInsumo& insumo() const { return m_insumo; }
    // Rebuilds the kardex of the chosen ingredient from the date ("yyyy-MM-dd"); with none chosen,
    // says so and puts the focus in the search box.
    void MostrarKardex(const QString& fecha);

private:
    void construir();
    QFrame* construirLeyenda();
    void insumoElegido(QStringList& valores);

    RegistroInsumo m_insumo;
    TextSearch* txtNombreInsumo = nullptr;
    QDateEdit* DTPickerFechaInicial = nullptr;
    BtnGeneral* ButtonKardex = nullptr;
    FlexGridReport* FlexGridKardex = nullptr;
    QFrame* Leyenda = nullptr;
    BtnGeneral* btnCerrar = nullptr;
};
