/*
 * Records an amount payable to or receivable from a party, in stages that each uncover the next:
 * party, sign, form of payment, then value and concept. Choosing the party loads its account,
 * attendance and latest payments; m_modelo keeps the choices and does the saving. The upper right
 * grid has two uses, settled payments or the concepts of a note, and m_listaConceptos tells the
 * click handler which one is showing. A finished entry clears the screen back to the first stage,
 * while a rejected one leaves it filled in.
 */
#include "screens/parties/FrmRCxP.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/ControlesTercero.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>

namespace
{

using Modelo = RegistroCuentaModelo;

// Turns the model's colour names into screen colours. Any other value gives an invalid QColor,
// which CargarEstadoCuenta tests to leave its rows unpainted.
QColor colorDe(Modelo::Color color)
{
    switch (color) {
    case Modelo::Color::Verde:
        return QColor(0, 255, 0);
    case Modelo::Color::Plata:
        return QColor(192, 192, 192);
    case Modelo::Color::Rojo:
        return QColor(255, 0, 0);
    case Modelo::Color::Amarillo:
        return QColor(255, 255, 0);
    default:
        return QColor();
    }
}

// Writes an amount in the Colombian manner without decimals: 1234567 becomes 1.234.567. The result
// is for display only, as the fraction is rounded away.
QString miles(double valor)
{
    return QLocale(QLocale::Spanish, QLocale::Colombia).toString(valor, 'f', 0);
}

// Draws one entry of the colour key: a framed square of 300 and its text 360 to the right of the
// square's left edge, so x = 240 puts the text at 600. The label returned is the text, not the
// square.
QLabel* leyenda(QWidget* padre, const QString& texto, const QColor& color, int x, int y, int ancho)
{
    auto* muestra = new QLabel(padre);
    // A QLabel does not paint its own background by default; without this the palette colour below
    // would not show.
    muestra->setAutoFillBackground(true);
    QPalette p = muestra->palette();
    p.setColor(QPalette::Window, color);
    muestra->setPalette(p);
    muestra->setFrameShape(QFrame::Box);
    ControlesTercero::colocar(muestra, x, y, 300, 300);
    return ControlesTercero::etiqueta(padre, texto, x + 360, y, ancho);
}

} // namespace

// Builds all the stages at once and hides the later ones. The handlers only pass choices to the
// elegir methods, which update the model and uncover what comes next.
FrmRCxP::FrmRCxP(QWidget* parent) : QDialog(parent)
{
    ControlesTercero::prepararDialogo(*this, QStringLiteral("FrmRCxP"), QStringLiteral("Control de Terceros"),
                                      14400, 10800);
    ControlesTercero::etiqueta(this, QStringLiteral("Escriba aqui el NombreTercero"), 240, 120, 5600);
    txtNombreTercero = new TextSearch(this);
    txtNombreTercero->setObjectName(QStringLiteral("txtNombreTercero"));
    ControlesTercero::colocar(txtNombreTercero, 240, 480, 5800, ControlesTercero::kAltoCaja);
    // Fills the search with the parties; the SelectOption handler further down relies on its rows
    // having the key at position 0 and the name at position 2.
    ControlesTercero::busquedaCuentaTercero(txtNombreTercero);
    leyenda(this, QStringLiteral("Proveedor Interno"), QColor(0xFF, 0x80, 0x80), 240, 1140, 1960);
    leyenda(this, QStringLiteral("Proveedor Externo"), Qt::white, 2580, 1140, 1960);
    leyenda(this, QStringLiteral("Cliente"), QColor(0xC0, 0xC0, 0xFF), 4920, 1140, 900);

    frmSigno = new QGroupBox(this);
    frmSigno->setObjectName(QStringLiteral("frmSigno"));
    ControlesTercero::colocar(frmSigno, 240, 1620, 5800, 2700);
    const QStringList signos{QStringLiteral("Por Pagar"), QStringLiteral("Por Cobrar")};
    const QStringList guias{
        QStringLiteral("- Honorarios a empleados \n- Horas Extra a empleados \n- Abonos a ventas credito \n"
                       "- Reconocimientos a empleados"),
        QStringLiteral("- Prestamos a empleados \n- Abonos a compras a credito\n- Multas a empleados ")};
    for (int i = 0; i < 2; ++i) {
        m_signo[i] = new QRadioButton(signos[i], frmSigno);
        m_signo[i]->setObjectName(QStringLiteral("MatOp_%1").arg(i));
        // Each option and its guide text share a column 2880 wide: the first starts at 120, the
        // second at 3000.
        ControlesTercero::colocar(m_signo[i], 120 + i * 2880, 120, 2700, 700);
        auto* guia = new QLabel(guias[i], frmSigno);
        guia->setWordWrap(true);
        ControlesTercero::colocar(guia, 120 + i * 2880, 900, 2700, 1700);
        // The signal is clicked and not toggled: elegirSigno and LimpiarPantalla change the checks
        // by code, and toggled would call back into the choice each time.
        connect(m_signo[i], &QRadioButton::clicked, this,
                [this, i] { elegirSigno(i == 0 ? Modelo::Signo::PorPagar : Modelo::Signo::PorCobrar); });
    }

    FrameOpcionesCredito = new QGroupBox(this);
    FrameOpcionesCredito->setObjectName(QStringLiteral("FrameOpcionesCredito"));
    ControlesTercero::colocar(FrameOpcionesCredito, 240, 4440, 5800, 960);
    const QStringList formas{QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"), QStringLiteral("Nota")};
    const Modelo::Forma tipos[] = {Modelo::Forma::Efectivo, Modelo::Forma::Tarjeta, Modelo::Forma::Nota};
    for (int i = 0; i < 3; ++i) {
        m_forma[i] = new QRadioButton(formas[i], FrameOpcionesCredito);
        m_forma[i]->setObjectName(QStringLiteral("MatOp1_%1").arg(i));
        ControlesTercero::colocar(m_forma[i], 120 + i * 1900, 120, 1850, 700);
        // A copy for the handler, which runs long after the loop and its array are gone; capturing
        // tipos by reference would leave it dangling.
        const Modelo::Forma forma = tipos[i];
        connect(m_forma[i], &QRadioButton::clicked, this, [this, forma] { elegirForma(forma); });
    }

    frmValores = new QGroupBox(this);
    frmValores->setObjectName(QStringLiteral("frmValores"));
    ControlesTercero::colocar(frmValores, 240, 5520, 5800, 1500);
    ControlesTercero::etiqueta(frmValores, QStringLiteral("Valor  $"), 120, 180, 1200);
    TextValor = new TextValidador(frmValores);
    TextValor->setObjectName(QStringLiteral("TextValor"));
    TextValor->setTipo(1);
    TextValor->declararClase(NumeroTexto::ClaseNumero::Dinero);
    TextValor->setCaption(QStringLiteral("Valor"));
    ControlesTercero::colocar(TextValor, 1400, 120, 4200, ControlesTercero::kAltoCaja);
    lblConcepto = ControlesTercero::etiqueta(frmValores, QStringLiteral("Concepto"), 120, 840, 1200);
    TextConcepto = new QLineEdit(frmValores);
    TextConcepto->setObjectName(QStringLiteral("TextConcepto"));
    ControlesTercero::colocar(TextConcepto, 1400, 780, 4200, ControlesTercero::kAltoCaja);
    // A change of the value uncovers the concept and the sign again. LimpiarPantalla also changes
    // the value, which is why it hides the sign group only afterwards.
    connect(TextValor, &TextValidador::Change, this, [this] {
        TextConcepto->show();
        lblConcepto->show();
        frmSigno->show();
    });

    auto* FramePagos = new QGroupBox(QStringLiteral("Ultimos Pagos"), this);
    FramePagos->setObjectName(QStringLiteral("FramePagos"));
    ControlesTercero::colocar(FramePagos, 6240, 120, 7920, 3900);
    msgListaPagos = new FlexGridReport(FramePagos);
    msgListaPagos->setObjectName(QStringLiteral("msgListaPagos"));
    msgListaPagos->setFiltro(false);
    ControlesTercero::colocar(msgListaPagos, 120, 300, 7680, 3480);
    connect(msgListaPagos, &FlexGridReport::SelectRow, this, [this] {
        // Only the concept list of a note takes clicks; the settled payments are for reading.
        if (m_listaConceptos && msgListaPagos->row() > 0)
            clicConcepto(msgListaPagos->row() - 1);
    });

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    ControlesTercero::colocar(SSTab1, 6240, 4140, 7920, 5000);
    // Created without a parent because addTab below hands both grids to the tab widget, which then
    // owns and deletes them.
    msgDetalleCuenta = new FlexGridReport;
    msgDetalleCuenta->setObjectName(QStringLiteral("msgDetalleCuenta"));
    msgDetalleCuenta->setFiltro(false);
    fgrAsistencia = new FlexGridReport;
    fgrAsistencia->setObjectName(QStringLiteral("fgrAsistencia"));
    fgrAsistencia->setFiltro(false);
    SSTab1->addTab(msgDetalleCuenta, QStringLiteral("Cuenta Tercero"));
    SSTab1->addTab(fgrAsistencia, QStringLiteral("Control de Asistencia"));
    // The file name is passed by reference just before an export; the model replaces it with one
    // built from the party's name.
    connect(msgDetalleCuenta, &FlexGridReport::AntesExportar, this,
            [this](QString& nombre) { nombre = m_modelo.nombreExportacion(txtNombreTercero->Text()); });

    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    ControlesTercero::colocar(cmdGrabar, 10800, 9360, 1500, 1200);
    ControlesTercero::colocar(cmdSalir, 12480, 9360, 1500, 1200);
    connect(cmdGrabar, &BtnGeneral::Click, this, &FrmRCxP::Grabar);
    connect(cmdSalir, &BtnGeneral::Click, this, &FrmRCxP::LimpiarYCerrar);

    connect(txtNombreTercero, &TextSearch::SelectOption, this, [this](QStringList& v) {
        // The box is disabled once a party is accepted, so a late selection cannot swap the party
        // under an entry in progress. The size check protects the reading of v[2].
        if (txtNombreTercero->isEnabled() && v.size() > 2)
            elegirTercero(v[0].toInt(), v[2]);
    });

    // The value group and the save button wait for elegirForma. The concept and its caption lie
    // inside that group, so they need both their own show and the group's to be seen.
    frmValores->hide();
    TextConcepto->hide();
    lblConcepto->hide();
    cmdGrabar->hide();
    LimpiarPantalla();
    // Comes last, when all the text boxes of the window exist to be linked.
    TextoTactil::vincularCajas(this);
}

// The dialog can be closed and shown again as the same object, so each showing starts from a clean
// first stage.
void FrmRCxP::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    LimpiarPantalla();
}

// Returns the boxes, the sign, two of the grids and the model to the state before a party is
// chosen, and unlocks the name search. Called at construction, on showing, after an entry and
// before closing.
void FrmRCxP::LimpiarPantalla()
{
    txtNombreTercero->setText(QString());
    TextConcepto->clear();
    txtNombreTercero->setEnabled(true);
    TextValor->setText(QString());
    TextValor->hide();
    for (QRadioButton* b : m_signo) {
        // An exclusive radio button that is checked ignores setChecked(false). Exclusiveness is
        // lifted for a moment so that neither option remains chosen.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    frmSigno->hide();
    FrameOpcionesCredito->hide();
    // A recordset with titles and no rows clears the attendance grid but keeps its headings. The
    // line breaks inside two of the titles keep those narrow columns legible.
    Recordset vacio;
    vacio.abrir({QStringLiteral("Fecha"), QStringLiteral("Entrada"), QStringLiteral("Salida"),
                 QStringLiteral("Perma\nnencia"), QStringLiteral("Acce\nsos"), QStringLiteral("Nº")});
    fgrAsistencia->CargarTabla(vacio);
    Recordset sinFilas;
    sinFilas.abrir({QString()});
    msgDetalleCuenta->CargarTabla(sinFilas);
    m_modelo.limpiar();
    txtNombreTercero->setFocus();
}

// Starts an entry for a party. If the model refuses it or the database fails, the method returns
// at once: the name stays in the box, the box stays enabled and the later stages stay hidden, so
// another party can be picked. Otherwise the three grids are filled and the value and sign are
// uncovered.
void FrmRCxP::elegirTercero(int idTercero, const QString& nombre)
{
    txtNombreTercero->setText(nombre);
    try {
        if (!m_modelo.elegirTercero(idTercero, nombre))
            return;
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("elegirTercero"), objectName());
        return;
    }
    CargarEstadoCuenta();
    // Locks the party for the rest of the entry; only LimpiarPantalla enables the box again.
    txtNombreTercero->setEnabled(false);
    TextValor->show();
    CargarAsistencia();
    CargarUltimosPagos();
    frmSigno->show();
}

// Shows the movements the model read in elegirTercero, followed by a closing row with the balance.
// It asks the database for nothing itself, so it must run after the model has accepted the party.
void FrmRCxP::CargarEstadoCuenta()
{
    Recordset rs;
    rs.abrir({QStringLiteral("idcomanda"), QStringLiteral("idempleado"), QStringLiteral("fecha"),
              QStringLiteral("concepto"), QStringLiteral("valor")});
    for (const auto& f : m_modelo.estado())
        rs.agregarFila({f.idComanda, m_modelo.idTercero(), f.fecha, f.concepto, miles(f.valor)});
    // The balance row has empty keys and "--" in place of a date; its caption comes from the
    // model.
    rs.agregarFila({QString(), QString(), QStringLiteral("--"), m_modelo.etiquetaSaldo(),
                    Utilidades::FormatoMoneda(m_modelo.saldo())});
    msgDetalleCuenta->CargarTabla(rs);
    const int anchos[] = {0, 0, 1000, 2700, 1500};
    for (int c = 0; c < 5; ++c)
        msgDetalleCuenta->setColWidth(c, anchos[c]);
    const QColor color = colorDe(m_modelo.colorEstado());
    if (color.isValid())
        for (int fila = 1; fila <= rs.RecordCount(); ++fila)
            msgDetalleCuenta->PintarFila(fila, color);
}

// Fills the upper right grid with the party's payments, asking the model with the system day
// written as dd/MM/yyyy. If the query fails the list stays empty, and the grid shows only its
// headings after the message.
void FrmRCxP::CargarUltimosPagos()
{
    // Switched off first, so that a click on a payment is not taken for the choice of a concept.
    m_listaConceptos = false;
    QList<Modelo::FilaPago> filas;
    try {
        filas = m_modelo.pagos(FechaSistemaDia.toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("CargarUltimosPagos"), objectName());
    }
    Recordset rs;
    rs.abrir({QStringLiteral("Fecha"), QStringLiteral("Concepto"), QStringLiteral("Valor"),
              QStringLiteral("Fecha Pago")});
    for (const auto& f : filas)
        rs.agregarFila({f.fecha, f.concepto, miles(f.valor), f.fechaPago});
    msgListaPagos->CargarTabla(rs);
    msgListaPagos->setColWidth(0, 900);
    msgListaPagos->setColWidth(1, 2500);
    for (int i = 0; i < filas.size(); ++i)
        if (!filas[i].total)
            msgListaPagos->PintarFila(i + 1, colorDe(filas[i].color));
}

// Fills the attendance tab from the model. A failed query is reported and leaves the headings with
// no rows.
void FrmRCxP::CargarAsistencia()
{
    QList<Modelo::FilaAsistencia> filas;
    try {
        filas = m_modelo.asistencia();
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("CargarAsistencia"), objectName());
    }
    Recordset rs;
    rs.abrir({QStringLiteral("Fecha"), QStringLiteral("Entrada"), QStringLiteral("Salida"),
              QStringLiteral("Perma\nnencia"), QStringLiteral("Acce\nsos"), QStringLiteral("Nº")});
    for (const auto& f : filas)
        rs.agregarFila({f.fecha, f.entrada, f.salida, f.permanencia, f.accesos, f.numero});
    fgrAsistencia->CargarTabla(rs);
    const int anchos[] = {1000, 800, 800, 900, 800, 300};
    for (int c = 0; c < 6; ++c)
        fgrAsistencia->setColWidth(c, anchos[c]);
    for (int i = 0; i < filas.size(); ++i)
        if (filas[i].domingo)
            for (int c = 1; c <= 4; ++c)
                fgrAsistencia->ColorearCelda(QColor(255, 255, 0), i + 1, c);
}

// Puts the concepts of a note in the grid that held the payments and makes its rows clickable.
// They depend on the sign, so the model must already have it; the form of payment is only offered
// after a sign is chosen.
void FrmRCxP::CargarConceptosNota()
{
    m_listaConceptos = true;
    Recordset rs;
    rs.abrir({QStringLiteral("Concepto"), QStringLiteral(" Codigo ")});
    for (const auto& c : Modelo::conceptosNota(m_modelo.signo()))
        rs.agregarFila({c.texto, QString::number(c.codigo)});
    msgListaPagos->CargarTabla(rs);
    // 6680 for the text and 750 for the code make 7430, which leaves 250 of the grid's 7680 free.
    msgListaPagos->setColWidth(0, 7680 - 1000);
    msgListaPagos->setColWidth(1, 750);
}

// Second stage. Takes the sign, checks its button for callers that do not come from a click, and
// uncovers the forms of payment.
void FrmRCxP::elegirSigno(Modelo::Signo signo)
{
    m_signo[signo == Modelo::Signo::PorPagar ? 0 : 1]->setChecked(true);
    m_modelo.elegirSigno(signo);
    // A new sign discards the form chosen before: the caption of the note and its concepts differ
    // by sign, so the user has to choose the form again.
    for (QRadioButton* b : m_forma) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    m_forma[2]->setText(Modelo::captionNota(signo));
    FrameOpcionesCredito->show();
    TextConcepto->show();
    lblConcepto->show();
}

// Third stage. Takes the form of payment, uncovers the value and the save button, and for a note
// also lists its concepts. Like elegirSigno, it checks the button itself, which does not fire
// clicked again.
void FrmRCxP::elegirForma(Modelo::Forma forma)
{
    const int indice = forma == Modelo::Forma::Efectivo ? 0 : forma == Modelo::Forma::Tarjeta ? 1 : 2;
    m_forma[indice]->setChecked(true);
    m_modelo.elegirForma(forma);
    if (forma == Modelo::Forma::Nota)
        CargarConceptosNota();
    frmValores->show();
    TextValor->show();
    TextValor->setFocus();
    cmdGrabar->show();
}

// Takes the concept at a position counted from 0. The model receives the text already in the box
// and returns the one to show, so how the two combine is decided there. The cursor then goes to
// the value, which is the next thing to type.
void FrmRCxP::clicConcepto(int fila)
{
    TextConcepto->setText(m_modelo.clicConcepto(fila, TextConcepto->text()));
    TextValor->setFocus();
}

void FrmRCxP::ConceptoFaltanteCaja()
{
    TextConcepto->setText(QStringLiteral("FALTANTE EN CAJA"));
}

// Clears before closing, so the model does not keep the party and choices of this entry while the
// window is closed.
void FrmRCxP::LimpiarYCerrar()
{
    LimpiarPantalla();
    close();
}

// Saves the entry and decides what happens to the screen. A rejection leaves everything filled in
// for correction; otherwise the screen is cleared, and closed too if cerrar is set. The model is
// told through desdeValor whether the call came from the value box.
void FrmRCxP::grabar(bool desdeValor, bool cerrar)
{
    Modelo::Fin fin = Modelo::Fin::Rechazado;
    try {
        fin = m_modelo.grabar(TextValor->Text(), TextConcepto->text(), desdeValor);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("Grabar"), objectName());
        // After a database error the message has been shown and the entry counts as ended, so the
        // screen is cleared or closed just as after a saving.
        fin = Modelo::Fin::Terminado;
    }
    if (fin == Modelo::Fin::Rechazado) {
        // The cursor returns to the value unless the call came from that box and it holds a text;
        // in that case the focus is left where it is.
        if (!desdeValor || TextValor->Text().isEmpty())
            TextValor->setFocus();
        return;
    }
    if (cerrar)
        LimpiarYCerrar();
    else
        LimpiarPantalla();
}
