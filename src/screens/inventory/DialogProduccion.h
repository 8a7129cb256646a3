#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGrid;
class FlexGridReport;
class QLineEdit;
class QTabWidget;
class TextSearch;

// "Registro de producción": the items produced during the day, one per row of the entry grid
// (the item picked with an in-cell search, the quantity typed in the cell), saved as open
// production entries; the "Consulta" tab lists the entries still open.
class DialogProduccion : public QWidget
{
    Q_OBJECT
public:
    explicit DialogProduccion(QWidget* parent = nullptr);

    void CargarProduccionAbierta();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construir();
    void prepararRejilla();
    void editarFila();
    void insumoElegido(QStringList& valores);
    void aceptarCantidad();
    void grabar();

    QTabWidget* SSTab = nullptr;
    FlexGrid* MSFlexGrid = nullptr;
    TextSearch* TextNombreInsumo = nullptr;
    QLineEdit* TextCantidad = nullptr;
    FlexGridReport* fgrConsulta = nullptr;
    BtnGeneral* ButtonGrabar = nullptr;
    BtnGeneral* ButtonSalir = nullptr;
};
