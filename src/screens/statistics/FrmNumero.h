#pragma once

#include "statistics/RelacionFacturasModelo.h"

#include <QWidget>

class FlexGridReport;
class QComboBox;
class QLabel;
class QPushButton;
class TextValidador;

// "Auxiliar": the monthly invoice relation, one line per payment received for a sales invoice of
// a closed month with its base, tax and total, and the card, other and month totals. It only reads.
class FrmNumero : public QWidget
{
    Q_OBJECT
public:
    explicit FrmNumero(QWidget* parent = nullptr);

    const RelacionFacturasModelo& modelo() const { return m_modelo; }
    // "Facturacion": lists the month shown. A year that is not a whole number is refused with a
    // warning; a database error is told to the user and leaves the grid empty.
    void CargarRelacionFacturas();

private:
    RelacionFacturasModelo m_modelo;
    FlexGridReport* msgFacturas = nullptr;
    QComboBox* cboMes = nullptr;
    TextValidador* txtAno = nullptr;
    QPushButton* cmdFacturacion = nullptr;
    QLabel* Label1 = nullptr;
};
