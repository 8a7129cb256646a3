/*
 * Builds the settings panel, ties its widgets to the topic models by object name, and decides when
 * the entries are written. The constructor lays out the tabs first, then installs the number
 * filters, loads the models, creates most of the views and only then connects the signals, because
 * each step needs what the earlier ones made. From there edits travel from a widget to its topic
 * through vincular(), and refrescar() carries the topics' state back with signals blocked. Every
 * save passes valoresAceptados() before aplicar(), whether it starts from the Apply button or from
 * the question in reject().
 */
#include "screens/settings/DialogConfiguracion.h"

#include "ui/touch/NumeroTactil.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/PreguntaCancelable.h"
#include "foundation/db/DatabaseError.h"
#include "screens/settings/FiltroTeclaNumerica.h"
#include "screens/settings/PestanasConfiguracion.h"
#include "screens/settings/VistaConvenios.h"
#include "screens/settings/VistaCortesias.h"
#include "screens/settings/VistaDescuentos.h"
#include "screens/settings/VistaEstructuraFactura.h"
#include "screens/settings/VistaImpresoras.h"
#include "screens/settings/VistaImpuestos.h"
#include "screens/settings/VistaInventarios.h"
#include "screens/settings/VistaMediosPago.h"
#include "screens/settings/VistaServidor.h"
#include "settings/panel/TemaImpuestos.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/PestanasLaterales.h"
#include "ui/touch/TextoTactil.h"
#include "ui/touch/dlgInputBox.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// The boxes that take only numbers, by what they store: the digits of a document, a code or an
// invoice, remission or receipt number are kept as typed, leading zeros and all, and so are the
// delivery fee and the counts (tickets and invoice copies printed, digits of each level of an
// ingredient's code), stored as the text typed and read as numbers where they are used; the
// percentages read as numbers.
struct CajaNumerica {
    const char* nombre;
    NumeroTexto::ClaseNumero clase;
};
// Every name here must belong to a QLineEdit already on the tabs: instalar() calls through the
// pointer without checking it for null. Clave lets in digits only, so a comma typed there is
// dropped; Porcentaje also takes the decimal separator.
constexpr CajaNumerica kNumericas[] = {{"TextCedula", NumeroTexto::ClaseNumero::Clave},
                                       {"TextCodigoActividad", NumeroTexto::ClaseNumero::Clave},
                                       {"TextFacturaInicial", NumeroTexto::ClaseNumero::Clave},
                                       {"TextFacturaFinal", NumeroTexto::ClaseNumero::Clave},
                                       {"txtNumeroRemision", NumeroTexto::ClaseNumero::Clave},
                                       {"txtNumeroRecibo", NumeroTexto::ClaseNumero::Clave},
                                       {"TxtServicio", NumeroTexto::ClaseNumero::Porcentaje},
                                       {"TextValorDescuento", NumeroTexto::ClaseNumero::Porcentaje},
                                       {"TextDomicilio", NumeroTexto::ClaseNumero::Clave},
                                       {"txtNumcomandas", NumeroTexto::ClaseNumero::Clave},
                                       {"txrNumeroCopiasFacturas", NumeroTexto::ClaseNumero::Clave},
                                       {"txtDigitosGrupoInv", NumeroTexto::ClaseNumero::Clave},
                                       {"txtDigitosSubGrupoInv", NumeroTexto::ClaseNumero::Clave},
                                       {"txtDigitosCategoriaInv", NumeroTexto::ClaseNumero::Clave},
                                       {"txtDigitosSubCategoriaInv", NumeroTexto::ClaseNumero::Clave},
                                       {"txtDigitosCodigoInv", NumeroTexto::ClaseNumero::Clave}};

void primeraPestana(QWidget* ventana, const char* nombre)
{
    if (auto* t = ventana->findChild<QTabWidget*>(QString::fromLatin1(nombre)))
        t->setCurrentIndex(0);
}

} // namespace

DialogConfiguracion::DialogConfiguracion(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogConfiguracion"));
    setWindowTitle(QStringLiteral("Panel de Configuracion"));
    EstiloTactil::iconoPrincipal(this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    PestanasLaterales::aplicar(SSTab1);
    PestanasConfiguracion::construir(SSTab1);

    ButtonAplicar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab1, 1);
    v->addLayout(botones);
    resize(1000, 720);

    for (const CajaNumerica& c : kNumericas)
        FiltroTeclaNumerica::instalar(findChild<QLineEdit*>(QString::fromLatin1(c.nombre)), c.clase);
    // A tax's rate is a per cent with decimals ("19", "2,5"), kept as typed: every price reads it as
    // per cent when it takes its tax. Its keypad is captioned with the tax's number, as the row is.
    for (int i = 0; i < TemaImpuestos::kImpuestos; ++i) {
        QLineEdit* tasa = findChild<QLineEdit*>(TemaImpuestos::controlTasa(i));
        FiltroTeclaNumerica::instalar(tasa, NumeroTexto::ClaseNumero::Porcentaje);
        // The caption counts from one and the index from zero: i = 0 gives "Impuesto Nº 1 (%)". It
        // has to follow instalar(), which binds the keypad with the box's placeholder as caption.
        NumeroTactil::cambiarEtiqueta(tasa, QString::fromUtf8("Impuesto Nº %1 (%)").arg(i + 1));
    }
    new VistaImpuestos(findChild<QWidget*>(QStringLiteral("PaginaImpuestos")), m_modelo.impuestos());
    for (int i = 0; i < TemaImpuestos::kImpuestos; ++i) {
        QLabel* l = findChild<QLabel*>(PestanasConfiguracion::nombreEtiquetaTasa(i));
        l->installEventFilter(this);
        // Labels are appended in tax order, so a label's position in this list is its tax index;
        // eventFilter() depends on that.
        m_etiquetasTasa << l;
    }
    connect(ButtonAplicar, &BtnGeneral::Click, this, &DialogConfiguracion::ButtonAplicar_Click);
    // Closing a visible QDialog ends in reject(), so this button meets the same question about
    // changes as Escape does.
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::close);

    try {
        m_modelo.cargar();
    } catch (const DatabaseError& e) {
        ButtonAplicar->setEnabled(false);
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    // The grids show what the load read.
    new VistaInventarios(findChild<QWidget*>(QStringLiteral("PaginaInventarios")), m_modelo.inventarios());
    new VistaCortesias(findChild<QWidget*>(QStringLiteral("PaginaCortesias")), m_modelo.cortesias());
    new VistaMediosPago(findChild<QWidget*>(QStringLiteral("PaginaMediosPago")), m_modelo.mediosPago());
    new VistaEstructuraFactura(findChild<QWidget*>(QStringLiteral("SSTabEstructuraFactura")),
                               m_modelo.estructuraFactura());
    new VistaImpresoras(findChild<QWidget*>(QStringLiteral("PaginaImpresorasComandas")), m_modelo.impresoras());
    new VistaServidor(findChild<QWidget*>(QStringLiteral("PaginaInformacionGeneral")), m_modelo.establecimiento());
    new VistaDescuentos(findChild<QWidget*>(QStringLiteral("PaginaHoraFeliz")), m_modelo.descuentos(),
                        [this] { refrescar(); });
    m_vistaConvenios =
        new VistaConvenios(findChild<QWidget*>(QStringLiteral("PaginaConvenios")), m_modelo.convenios());
    // Connecting before the first refresh writes nothing back to the models, because refrescar()
    // blocks each widget's signals while filling it.
    vincular();
    refrescar();
    // The views may complete a topic as they show it: what is on screen now is what is stored.
    m_modelo.fijarReferencia();
    TextoTactil::vincularCajas(this);
}

// Each topic lists the object names of its controls, and each name found under the dialog is
// connected to that topic; names with no widget are passed over. The lambdas copy the topic
// pointer and the name, so the topics must live as long as the connections.
void DialogConfiguracion::vincular()
{
    for (ModeloTema* tema : m_modelo.temas()) {
        for (const QString& control : tema->controlesCasilla()) {
            // clicked, unlike toggled, is not emitted by setChecked(), so a box set from code does
            // not come back here as an edit.
            if (auto* c = findChild<QAbstractButton*>(control))
                connect(c, &QAbstractButton::clicked, this, [this, tema, control](bool marcada) {
                    tema->marcar(control, marcada);
                    // Checked and enabled states both belong to the topics, so the whole panel is
                    // read back after a mark.
                    refrescar();
                });
        }
        // A text control may be a line edit, a combo box or a plain text box, so the three types
        // are tried in turn. Typing only writes to the topic; it does not refresh the panel.
        for (const QString& control : tema->controlesTexto()) {
            if (auto* c = findChild<QLineEdit*>(control))
                connect(c, &QLineEdit::textChanged, this,
                        [tema, control](const QString& t) { tema->escribir(control, t); });
            else if (auto* combo = findChild<QComboBox*>(control))
                connect(combo, &QComboBox::currentTextChanged, this,
                        [tema, control](const QString& t) { tema->escribir(control, t); });
            else if (auto* largo = findChild<QPlainTextEdit*>(control))
                connect(largo, &QPlainTextEdit::textChanged, this,
                        [tema, control, largo] { tema->escribir(control, largo->toPlainText()); });
        }
    }
    if (auto* fecha = findChild<QDateEdit*>(QStringLiteral("DTPFechaResolucion")))
        connect(fecha, &QDateEdit::dateChanged, this,
                [this](const QDate& d) { m_modelo.establecimiento().setFechaResolucion(d); });
}

// Redraws every bound control from the topics. It can run inside a control's own signal without
// starting a loop, because each widget is blocked while it is changed.
void DialogConfiguracion::refrescar()
{
    for (ModeloTema* tema : m_modelo.temas()) {
        for (const QString& control : tema->controlesCasilla()) {
            if (auto* c = findChild<QAbstractButton*>(control)) {
                const QSignalBlocker bloqueo(c);
                c->setChecked(tema->casilla(control));
                c->setEnabled(tema->habilitado(control));
            }
        }
        for (const QString& control : tema->controlesTexto()) {
            const QString texto = tema->texto(control);
            if (auto* c = findChild<QLineEdit*>(control)) {
                const QSignalBlocker bloqueo(c);
                // setText() moves the cursor to the end, so a box whose text already matches is
                // left alone and the user keeps their place.
                if (c->text() != texto)
                    c->setText(texto);
                c->setEnabled(tema->habilitado(control));
            } else if (auto* combo = findChild<QComboBox*>(control)) {
                const QSignalBlocker bloqueo(combo);
                // A list that is not written shows a stored value of its own as one more row, and
                // nothing for none, rather than a row that is not what is stored.
                if (!combo->isEditable() && combo->findText(texto) < 0 && !texto.isEmpty())
                    combo->addItem(texto);
                // The row is looked up after any addition: with "Comun" and "Simplificado" listed,
                // a stored "Especial" becomes row 2 and is selected. A text that is not found
                // gives -1, which clears the selection. The match is case-sensitive, so "comun"
                // would get a row of its own.
                if (!combo->isEditable())
                    combo->setCurrentIndex(combo->findText(texto));
                else if (combo->currentText() != texto)
                    combo->setCurrentText(texto);
            } else if (auto* largo = findChild<QPlainTextEdit*>(control)) {
                const QSignalBlocker bloqueo(largo);
                // setPlainText() resets the cursor and the undo history, so it is called only when
                // the text differs.
                if (largo->toPlainText() != texto)
                    largo->setPlainText(texto);
            }
        }
    }
    if (auto* fecha = findChild<QDateEdit*>(QStringLiteral("DTPFechaResolucion"))) {
        const QSignalBlocker bloqueo(fecha);
        fecha->setDate(m_modelo.establecimiento().fechaResolucion());
    }
}

// Nothing is written while a value is refused. A box left with the refused text has just said so:
// the refusal is told once.
bool DialogConfiguracion::valoresAceptados()
{
    const QString rechazo = m_modelo.validar();
    if (rechazo.isEmpty())
        return true;
    const QList<QLineEdit*> cajas = findChildren<QLineEdit*>();
    // The message is skipped only if a box was refused a moment ago and its text appears in this
    // refusal. A box still holding "150" silences a refusal that quotes 150, but not one about
    // another value. The caller is told to stop either way.
    const bool dicho = std::any_of(cajas.cbegin(), cajas.cend(), [&rechazo](const QLineEdit* caja) {
        return NumeroTactil::recienRehusada(caja) && rechazo.contains(caja->text());
    });
    if (!dicho)
        ModuleMsg::MensajeAdvertencia(rechazo, NombreEstablecimiento);
    return false;
}

void DialogConfiguracion::ButtonAplicar_Click()
{
    if (!valoresAceptados())
        return;
    try {
        if (!m_modelo.aplicar()) {
            refrescar();
            return;
        }
    } catch (const DatabaseError& e) {
        refrescar();
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    // close() goes through reject(), so changes the model still reports after the save would bring
    // up the question.
    close();
}

// Returning without calling QDialog::reject() is what keeps the window open. The base call is
// reached only when nothing is pending, the user gives the changes up, or grabarPendientes()
// succeeds.
void DialogConfiguracion::reject()
{
    if (m_modelo.hayCambios()) {
        const PreguntaCancelable::Respuesta r =
            PreguntaCancelable::preguntar(QStringLiteral("¿Desea grabar los cambios?"), NombreEstablecimiento);
        if (r == PreguntaCancelable::Respuesta::Cancelar)
            return;
        if (r == PreguntaCancelable::Respuesta::Aceptar && !grabarPendientes())
            return;
    }
    QDialog::reject();
}

// Saves in two stages, the agreements and then the rest, and returns true only when both went
// through. If the second stage fails, the agreements saved in the first are not undone here.
bool DialogConfiguracion::grabarPendientes()
{
    if (!valoresAceptados())
        return false;
    // The agreements first: Apply queues the whole settings table for the central server.
    ModeloConvenios& convenios = m_modelo.convenios();
    if (convenios.hayCambios()) {
        QString nombre;
        // With no agreement selected there is no name to save under, so one is asked for, and a
        // blank answer stops the exit. When one is selected, guardarCambios() receives an empty
        // name.
        if (convenios.seleccionado().isEmpty()) {
            nombre = dlgInputBox::InputBox(QStringLiteral("Nombre del Convenio"), NombreEstablecimiento);
            if (nombre.trimmed().isEmpty())
                return false;
        }
        if (!convenios.guardarCambios(nombre))
            return false;
        m_vistaConvenios->mostrar();
    }
    try {
        if (!m_modelo.aplicar()) {
            refrescar();
            return false;
        }
    } catch (const DatabaseError& e) {
        refrescar();
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return false;
    }
    return true;
}

// The order matters: abrir() changes which tax is open, refrescar() passes the new enabled state
// to the boxes, and only an enabled box can take the focus. The index must lie between 0 and
// kImpuestos - 1, since the box found is used without a check.
void DialogConfiguracion::seleccionarImpuesto(int indice)
{
    m_modelo.impuestos().abrir(indice);
    refrescar();
    findChild<QLineEdit*>(TemaImpuestos::controlNombre(indice))->setFocus();
}

void DialogConfiguracion::showEvent(QShowEvent* e)
{
    // The panel opens on the first tab of each tab control; a keypad, a keyboard or a question
    // closing over it leaves it on the tab being worked.
    if (!e->spontaneous()) {
        // A spontaneous show comes from the window system, such as restoring a minimised window,
        // and skips this reset.
        SSTab1->setCurrentIndex(0);
        primeraPestana(this, "SSTab2");
        primeraPestana(this, "SSTabEstructuraFactura");
    }
    QDialog::showEvent(e);
}

bool DialogConfiguracion::eventFilter(QObject* objeto, QEvent* e)
{
    // The cast pointer is only compared with the stored labels and not dereferenced, so another
    // kind of object simply gives -1 and its event goes on to the base class. Returning true ends
    // the handling of a release on a "%" label.
    if (e->type() == QEvent::MouseButtonRelease) {
        const int indice = m_etiquetasTasa.indexOf(static_cast<QLabel*>(objeto));
        if (indice >= 0) {
            seleccionarImpuesto(indice);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, e);
}
