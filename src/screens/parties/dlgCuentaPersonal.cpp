/*
 * Fills a grid with a party's account statement and ends it with the balance. The constructor
 * builds the window and at once loads the account of UsuarioActual, which must therefore be set
 * beforehand. CargarCuenta lets the model run the query, puts the rows in the grid, then
 * overwrites the amount column with the model's texts and asks it for colour and balance, so
 * cargar has to come before those calls.
 */
#include "screens/parties/dlgCuentaPersonal.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/ControlesTercero.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "users/clsUsuario.h"

using namespace ControlesTercero;

dlgCuentaPersonal::dlgCuentaPersonal(QWidget* parent) : QWidget(parent)
{
    prepararVentana(*this, QStringLiteral("dlgCuentaPersonal"),
                    CuentaPersonalModelo::caption(UsuarioActual.nombre()));

    fgrCuentaPersonal = new FlexGridReport(this);
    fgrCuentaPersonal->setObjectName(QStringLiteral("fgrCuentaPersonal"));
    fgrCuentaPersonal->setFiltro(false);
    colocar(fgrCuentaPersonal, 240, 240, 9000, 6600);
    fgrCuentaPersonal->setCols(3);
    fgrCuentaPersonal->setRows(1);
    const char* titulos[] = {"Fecha", "Concepto", "Valor"};
    const int anchos[] = {650, 2500, 1000};
    for (int c = 0; c < 3; ++c) {
        fgrCuentaPersonal->setTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        fgrCuentaPersonal->setColWidth(c, anchos[c]);
    }
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    colocar(cmdCerrar, 7665, 7020, 1575, 855);

    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(fgrCuentaPersonal, &FlexGridReport::AntesExportar, this,
            [](QString& nombre) { nombre = CuentaPersonalModelo::nombreArchivo(UsuarioActual.nombre()); });

    setFixedSize(Twips::tamano(9480, 8100));
    CargarCuenta(UsuarioActual.id());
}

void dlgCuentaPersonal::CargarCuenta(int idTercero)
{
    fgrCuentaPersonal->Limpiar();
    try {
        Recordset rs = m_modelo.cargar(idTercero, FechaSistema);
        if (rs.isOpen())
            fgrCuentaPersonal->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("CargarCuenta"), objectName());
    }
    // Columns 0 and 1 get no width. The loop also stops at the grid's own column count, since the
    // grid may have fewer than five columns when nothing was loaded.
    const int anchos[] = {0, 0, 1000, 2700, 1500};
    for (int c = 0; c < 5 && c < fgrCuentaPersonal->Cols(); ++c)
        fgrCuentaPersonal->setColWidth(c, anchos[c]);
    const QStringList& valores = m_modelo.valores();
    // Row 0 holds the headings, so row 1 takes valores[0]; the double bound allows for a grid and
    // a list of different lengths.
    for (int f = 1; f < fgrCuentaPersonal->rows() && f <= valores.size(); ++f)
        fgrCuentaPersonal->setTextMatrix(f, 4, valores[f - 1]);
    switch (m_modelo.color()) {
    case CuentaPersonalModelo::Color::SinCambio:
        // Returning here skips the balance row as well as the colour.
        return;
    case CuentaPersonalModelo::Color::VerdeClaro:
        fgrCuentaPersonal->setBackColor(QColor(0x80, 0xFF, 0x80));
        break;
    case CuentaPersonalModelo::Color::Rojo:
        fgrCuentaPersonal->setBackColor(QColor(0xFF, 0x00, 0x00));
        break;
    }
    // Three tabs leave columns 0 to 2 empty, so the balance text falls in column 3 and its amount
    // in column 4, under the other amounts.
    fgrCuentaPersonal->AddItem(QStringLiteral("\t\t\t") + m_modelo.textoSaldo() + QLatin1Char('\t') +
                               m_modelo.valorSaldo());
}
