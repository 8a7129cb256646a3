/*
 * Lays out a fixed-size dialog that pairs a grid of users with boxes for the chosen one, and
 * passes each action on to m_modelo. Handlers give the model an id or the result of leerCampos();
 * mostrarCampos() or mostrarUsuarios() then redraws the widgets from what the model holds.
 * m_mostrados keeps the boxes as last drawn, which is how the add button tells typed input from
 * loaded data. construir() has to run before anything is loaded, since the drawing code uses the
 * widgets it creates.
 */
#include "screens/users/FrmAcceso.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/Recordset.h"
#include "parties/DAO_Terceros.h"
#include "screens/users/Pictogramas.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/SelectorArchivo.h"
#include "ui/touch/dlgInputBox.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace
{

// Sizes in pixels; the window fits a 1024 x 768 screen with its frame.
constexpr int kAncho = 1000;
constexpr int kAlto = 690;
constexpr int kAltoCaja = 48;
// Rows of boxes a finger's height apart, with a small gap between them.
constexpr int kPaso = 52;

// The parent owns the widget, here and in the helpers below, so a caller may drop the pointer, as
// construir() does with its labels.
QLabel* etiqueta(QWidget* padre, const QString& texto, const QRect& lugar)
{
    auto* l = new QLabel(texto, padre);
    l->setGeometry(lugar);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* caja(QWidget* padre, const char* nombre, const QRect& lugar)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setGeometry(lugar);
    return c;
}

QComboBox* combo(QWidget* padre, const char* nombre, const QStringList& lista, const QRect& lugar)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    // Editable, so that it shows a stored value that its list does not hold.
    c->setEditable(true);
    // List rows a finger can hit.
    c->setView(new QListView(c));
    c->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item { min-height: 36px; }"));
    c->addItems(lista);
    c->setGeometry(lugar);
    return c;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, const QRect& lugar)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(lugar);
    return b;
}

// A search box of the personal data: rows of five at most, the party id kept out of sight.
void prepararBusqueda(TextSearch& caja, const QString& consulta, int columnaFiltro)
{
    caja.CargarConsulta(consulta);
    caja.setColumnaFiltro(columnaFiltro);
    caja.setNumeroResultados(5);
    caja.setColWidth(0, 1);
    caja.Limpiar();
    // Limpiar() empties the results and leaves the typed text, so the text is emptied on its own.
    caja.setText(QString());
}

// A stored date as people read it; any other text as it is.
QString fechaVisible(const QString& fecha)
{
    // Ten characters hold yyyy-MM-dd, so a time after them is ignored. Empty or unreadable text
    // gives an invalid date and comes back unchanged.
    const QDate d = QDate::fromString(fecha.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : fecha;
}

// The id of a chosen search row is its first value: {" 42 ", "..."} gives 42. An empty list, or a
// first value that is not a number, gives 0.
int idDe(const QStringList& valores)
{
    return valores.isEmpty() ? 0 : valores.first().trimmed().toInt();
}

} // namespace

FrmAcceso::FrmAcceso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("FrmAcceso"));
    setWindowTitle(QStringLiteral("Administrador de Terceros"));
    EstiloTactil::iconoPrincipal(this);
    setFixedSize(kAncho, kAlto);
    construir();

    // Set before CargarUsuarios(), so that the model has the placeholder when the first user is
    // loaded and drawn.
    m_modelo.setFotoVacia(Pictogramas::fotoVacia(QSize(240, 240)).toImage());
    CargarUsuarios();
    // construir() leaves these three buttons hidden. Visibility follows the user's rights and is
    // decided once, here; the other methods change only the enabled state, so none of them brings
    // back a button that the rights withhold.
    const FrmAccesoModelo::Botones permitidos = FrmAccesoModelo::botonesPermitidos();
    btnModificar->setVisible(permitidos.modificar);
    btnAdicionar->setVisible(permitidos.adicionar);
    btnEliminar->setVisible(permitidos.eliminar);
}

void FrmAcceso::construir()
{
    TablaUsuarios = new FlexGridReport(this);
    TablaUsuarios->setObjectName(QStringLiteral("TablaUsuarios"));
    TablaUsuarios->setFiltro(true);
    TablaUsuarios->setGeometry(10, 10, 500, kAlto - 20);
    TablaUsuarios->setRowHeightMin(500);
    connect(TablaUsuarios, &FlexGridReport::SelectRow, this, &FrmAcceso::TablaUsuarios_SelectRow);
    connect(TablaUsuarios, &FlexGridReport::AntesExportar, this,
            [](QString& nombre) { nombre = FrmAccesoModelo::tituloExportacion(); });

    // The right half starts after the grid: 10 + 500 wide + a gap of 10 = 520. That leaves 1000 -
    // 520 - 10 = 470 for the frames.
    const int x = 520;
    const int ancho = kAncho - x - 10;
    Frame1 = new QGroupBox(QStringLiteral("Datos Personales"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(x, 10, ancho, 26 + 4 * kPaso);
    // Labels for four rows, but only the last two rows get their boxes inside the frame; the
    // search boxes created further down cover the first two.
    for (int i = 0; i < 4; ++i) {
        static const char* const kTextos[] = {"*Cedula", "*Nombre", "Telefono", "Dirección"};
        etiqueta(Frame1, QString::fromUtf8(kTextos[i]), QRect(8, 26 + i * kPaso, 90, kAltoCaja));
    }
    TextTelefono = caja(Frame1, "TextTelefono", QRect(105, 26 + 2 * kPaso, ancho - 120, kAltoCaja));
    TextDireccion = caja(Frame1, "TextDireccion", QRect(105, 26 + 3 * kPaso, ancho - 120, kAltoCaja));

    Frame2 = new QGroupBox(QStringLiteral("Datos de Configuracion"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Frame1 is 26 + 4 * 52 = 234 high and ends at 244, so this frame starts 10 lower, at 254, and
    // ends at 614. The 76 pixels left under it hold the button row, so a taller frame would run
    // into the buttons.
    Frame2->setGeometry(x, 20 + 26 + 4 * kPaso, ancho, 360);
    static const char* const kEtiquetas[] = {"Acceso", "Nick", "Labor", "Base", "Codigo"};
    for (int i = 0; i < 5; ++i)
        etiqueta(Frame2, QString::fromLatin1(kEtiquetas[i]), QRect(8, 28 + i * kPaso, 90, kAltoCaja));
    // These are starting entries: mostrarUsuarios() replaces those of cmbAcceso with the model's,
    // and those of ComboLabor when the model has some.
    const QStringList perfiles{"MESERO", "CAJERO", "COCINA", "MAESTRO", "NEGADO", "BODEGA", "AUXILIAR", "SUPERVISOR"};
    const int anchoDato = 200;
    cmbAcceso = combo(Frame2, "cmbAcceso", perfiles, QRect(105, 28, anchoDato, kAltoCaja));
    TextNick = caja(Frame2, "TextNick", QRect(105, 28 + kPaso, anchoDato, kAltoCaja));
    // The first seven entries, that is, all but SUPERVISOR.
    ComboLabor = combo(Frame2, "ComboLabor", perfiles.mid(0, 7), QRect(105, 28 + 2 * kPaso, anchoDato, kAltoCaja));
    TextBase = caja(Frame2, "TextBase", QRect(105, 28 + 3 * kPaso, anchoDato, kAltoCaja));
    NumeroTactil::declararClase(TextBase, NumeroTexto::ClaseNumero::Dinero);
    TextCodigo = caja(Frame2, "TextCodigo", QRect(105, 28 + 4 * kPaso, anchoDato, kAltoCaja));
    // The employee code is a whole number, the one typed on the start screen's keypad to log in: it
    // is asked on the keypad too, its digits as typed. The document and the telephone stay on the
    // keyboard: a party's document may carry a check digit after a "-" ("900123456-7") and a
    // telephone is kept as written, extension and all.
    NumeroTactil::declararClase(TextCodigo, NumeroTexto::ClaseNumero::Clave);
    LabelRegistro = new QLabel(QStringLiteral("Registro--"), Frame2);
    LabelRegistro->setObjectName(QStringLiteral("LabelRegistro"));
    LabelRegistro->setGeometry(105, 28 + 5 * kPaso, anchoDato, kAltoCaja);

    // The photo column starts 10 pixels after the boxes (105 + 200 + 10) and is 470 - 315 - 12 =
    // 143 wide.
    const int xFoto = 315;
    const int anchoFoto = ancho - xFoto - 12;
    Image1 = new QLabel(Frame2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(xFoto, 28, anchoFoto, 160);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    CommandImagen = boton(Frame2, "CommandImagen", QStringLiteral("Cargar Imagen"), QRect(xFoto, 196, anchoFoto, 48));
    Command10 = boton(Frame2, "Command10", QStringLiteral("Inicializar Clave"), QRect(xFoto, 250, anchoFoto, 48));
    cmdAsignarClave =
        boton(Frame2, "cmdAsignarClave", QStringLiteral("Asignar Clave"), QRect(xFoto, 304, anchoFoto, 48));
    connect(CommandImagen, &QPushButton::clicked, this, &FrmAcceso::CommandImagen_Click);
    connect(Command10, &QPushButton::clicked, this, &FrmAcceso::Command10_Click);
    connect(cmdAsignarClave, &QPushButton::clicked, this, &FrmAcceso::cmdAsignarClave_Click);

    // The search boxes belong to the window, over the first frame, so that their result lists may
    // drop over the second one.
    TextCedula = new TextSearch(this);
    TextCedula->setObjectName(QStringLiteral("TextCedula"));
    TextCedula->Limpiar(); // before its size is given: emptying returns the box to its last size
    // In window coordinates: the frame's corner (x, 10) is added to the 105 and 26 used inside it,
    // so the box lines up with those of the telephone and address. Being created after both
    // frames, the search boxes are also stacked above them.
    TextCedula->setGeometry(x + 105, 10 + 26, ancho - 120, kAltoCaja);
    TextNombre = new TextSearch(this);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextNombre->setGeometry(x + 105, 10 + 26 + kPaso, ancho - 120, kAltoCaja);
    connect(TextCedula, &TextSearch::SelectOption, this, &FrmAcceso::TextCedula_SelectOption);
    connect(TextNombre, &TextSearch::SelectOption, this, &FrmAcceso::TextNombre_SelectOption);

    btnEliminar = new BtnGeneral(BtnGeneral::Eliminar, QString(), this);
    btnEliminar->setObjectName(QStringLiteral("btnEliminar"));
    btnModificar = new BtnGeneral(BtnGeneral::Modificar, QStringLiteral("Modificar"), this);
    btnModificar->setObjectName(QStringLiteral("btnModificar"));
    btnAdicionar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Agregar nuevo"), this);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));
    const QList<BtnGeneral*> botones{btnEliminar, btnModificar, btnAdicionar, ButtonCerrar};
    // The buttons are placed from right to left, 10 pixels apart, ButtonCerrar ending at 990. Each
    // keeps its place whether it is shown or not, so a missing right leaves a gap and moves no
    // other button.
    int izquierda = kAncho - 10;
    for (int i = botones.size() - 1; i >= 0; --i) {
        BtnGeneral* b = botones[i];
        izquierda -= b->width();
        b->move(izquierda, kAlto - 10 - b->height());
        izquierda -= 10;
        b->hide();
    }
    ButtonCerrar->show();
    connect(btnEliminar, &BtnGeneral::Click, this, &FrmAcceso::btnEliminar_Click);
    connect(btnModificar, &BtnGeneral::Click, this, &FrmAcceso::btnModificar_Click);
    connect(btnAdicionar, &BtnGeneral::Click, this, &FrmAcceso::btnAdicionar_Click);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

// After this the searches have no query until prepararNuevo() loads them again, so the two boxes
// serve as plain text boxes for a listed user.
void FrmAcceso::LimpiarBusquedas()
{
    TextNombre->CargarConsulta(QString());
    TextCedula->CargarConsulta(QString());
    TextNombre->Limpiar();
    TextCedula->Limpiar();
}

void FrmAcceso::CargarUsuarios()
{
    m_modelo.CargarUsuarios();
    mostrarUsuarios();
}

void FrmAcceso::mostrarUsuarios()
{
    Recordset rs;
    // The order of these fields is also the order of the values in each row below and of the
    // column numbers used for the widths; a change to one must be made in all three.
    rs.abrir({QStringLiteral("idTercero"), QStringLiteral("Codigo"), QStringLiteral("Nombre"),
              QStringLiteral("Acceso"), QStringLiteral("Labor")});
    for (const RegistroUsuario& r : m_modelo.usuarios())
        rs.agregarFila({QString::number(r.idTercero), QString::number(r.IdEmpleado), r.nombre, r.acceso, r.labor});
    TablaUsuarios->Limpiar();
    TablaUsuarios->CargarTabla(rs);
    TablaUsuarios->FormatoTabla();
    // Column 0 holds idTercero. Zero width hides it, while TablaUsuarios_SelectRow() still reads
    // the id from there.
    TablaUsuarios->setColWidth(0, 0);
    TablaUsuarios->setColWidth(2, 3900);
    TablaUsuarios->setColWidth(3, 1200);
    TablaUsuarios->setColWidth(4, 1200);

    // Refilling a combo changes the text it shows, so the lists are set before mostrarCampos()
    // puts the user's own values back.
    cmbAcceso->clear();
    cmbAcceso->addItems(m_modelo.perfiles());
    // With no entries from the model, ComboLabor keeps those it already has.
    if (!m_modelo.labores().isEmpty()) {
        ComboLabor->clear();
        ComboLabor->addItems(m_modelo.labores());
    }
    mostrarCampos();
    btnEliminar->setEnabled(m_modelo.hayUsuario());
    // Runs last, because it disables btnEliminar whatever the line above decided, and turns the
    // two search boxes from showing a user to searching for one.
    if (m_modelo.enRegistro())
        prepararNuevo();
}

void FrmAcceso::mostrarCampos()
{
    const CamposUsuario& c = m_modelo.campos();
    TextNombre->setText(c.nombre);
    TextCedula->setText(c.cedula);
    TextTelefono->setText(c.telefono);
    TextDireccion->setText(c.direccion);
    cmbAcceso->setCurrentText(c.acceso);
    TextNick->setText(c.nick);
    ComboLabor->setCurrentText(c.labor);
    TextBase->setText(c.base);
    TextCodigo->setText(c.codigo);
    LabelRegistro->setText(c.registro.isEmpty() ? QStringLiteral("Registro--") : fechaVisible(c.registro));
    btnModificar->setCaption(m_modelo.captionGuardar());
    mostrarFoto();
    // Read back from the widgets and not copied from the model: if a widget alters a value as it
    // is set, the altered text is the baseline and does not pass for typed input later.
    m_mostrados = leerCampos();
}

void FrmAcceso::mostrarFoto()
{
    const QImage& foto = m_modelo.foto();
    if (foto.isNull()) {
        Image1->clear();
        return;
    }
    // Two pixels are kept free on each side for the label's frame. In the 143 x 160 label a square
    // image of 240 x 240 is scaled to 139 x 139, its proportions kept.
    Image1->setPixmap(QPixmap::fromImage(
        foto.scaled(Image1->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

CamposUsuario FrmAcceso::leerCampos() const
{
    CamposUsuario c;
    c.nombre = TextNombre->Text();
    c.cedula = TextCedula->Text();
    c.telefono = TextTelefono->text();
    c.direccion = TextDireccion->text();
    c.acceso = cmbAcceso->currentText();
    c.nick = TextNick->text();
    c.labor = ComboLabor->currentText();
    c.base = TextBase->text();
    c.codigo = TextCodigo->text();
    // The registration date has no box to type in, so the model's value is carried along;
    // comparisons and saves then get a complete record.
    c.registro = m_modelo.campos().registro;
    return c;
}

// Moves the cursor to the box the model names, usually after a refused save; Ninguno leaves the
// focus where it is.
void FrmAcceso::enfocar(FrmAccesoModelo::Foco foco)
{
    switch (foco) {
    case FrmAccesoModelo::Foco::Nombre:
        TextNombre->setFocus();
        break;
    case FrmAccesoModelo::Foco::Cedula:
        TextCedula->setFocus();
        break;
    case FrmAccesoModelo::Foco::Nick:
        TextNick->setFocus();
        break;
    case FrmAccesoModelo::Foco::Codigo:
        TextCodigo->setFocus();
        break;
    case FrmAccesoModelo::Foco::Base:
        TextBase->setFocus();
        break;
    case FrmAccesoModelo::Foco::Ninguno:
        break;
    }
}

void FrmAcceso::TablaUsuarios_SelectRow()
{
    LimpiarBusquedas();
    // A row of 0 or less stands for no user, so the boxes keep what they show; only the search
    // lists have been emptied by then.
    if (TablaUsuarios->row() <= 0)
        return;
    const int idTercero = TablaUsuarios->TextMatrix(TablaUsuarios->row(), 0).trimmed().toInt();
    // If the model does not take the id, the boxes and btnEliminar stay as they were.
    if (m_modelo.elegirUsuario(idTercero)) {
        mostrarCampos();
        btnEliminar->setEnabled(true);
    }
}

// With nothing typed since the last drawing, or with the question declined, it goes straight on to
// a fresh form, and declining gives up the typed text. With the question accepted it saves first,
// and goes on only if the save succeeded.
void FrmAcceso::btnAdicionar_Click()
{
    // What was typed is never emptied without asking; a save that fails keeps it on screen. It is
    // saved as a new user: a listed user changes by «Modificar» only.
    if (FrmAccesoModelo::distintos(leerCampos(), m_mostrados) &&
        ModuleMsg::MensajeConfirmacion(m_modelo.preguntaCambios(leerCampos()), NombreEstablecimiento)) {
        const FrmAccesoModelo::Resultado r = m_modelo.agregarComoNuevo(leerCampos());
        if (!r.guardado) {
            // The boxes show the new person's code and mode, and still hold what was typed.
            const CamposUsuario tecleados = m_mostrados;
            // mostrarCampos() sets m_mostrados to the boxes as they now stand, unsaved text
            // included. Putting the earlier copy back keeps that text different from the baseline,
            // so the next press asks about it again.
            mostrarCampos();
            m_mostrados = tecleados;
            enfocar(r.foco);
            return;
        }
        mostrarUsuarios();
    }
    // When the model does not start a new person, the boxes are left alone.
    if (!m_modelo.agregarNuevo())
        return;
    // The order matters: mostrarCampos() writes the model's values into every box, and
    // prepararNuevo() then empties the two search boxes and moves the focus to the first.
    mostrarCampos();
    prepararNuevo();
}

void FrmAcceso::prepararNuevo()
{
    // The document search filters on column 1 and the name search on column 2. Column 0 carries
    // the party id that the SelectOption handlers read through idDe().
    prepararBusqueda(*TextCedula, DAO_Terceros::ListaDomunentoSql(true, 5), 1);
    prepararBusqueda(*TextNombre, DAO_Terceros::ListaNombreSql(false, 5), 2);
    Command10->setEnabled(true);
    btnModificar->setEnabled(true);
    btnEliminar->setEnabled(false);
    TextCedula->setFocus();
}

void FrmAcceso::TextCedula_SelectOption(QStringList& valores)
{
    LimpiarBusquedas();
    // With no value in the row idDe() gives 0, and the model decides what that means; the boxes
    // are redrawn from it either way.
    m_modelo.elegirPorDocumento(idDe(valores));
    mostrarCampos();
}

void FrmAcceso::TextNombre_SelectOption(QStringList& valores)
{
    LimpiarBusquedas();
    m_modelo.elegirPorNombre(idDe(valores));
    mostrarCampos();
    // Done a second time because mostrarCampos() has just written into both search boxes; their
    // result lists end up empty whatever that set off.
    LimpiarBusquedas();
}

void FrmAcceso::btnModificar_Click()
{
    // A refused save skips the redraw, so the typed text stays in the boxes for correction.
    const FrmAccesoModelo::Resultado r = m_modelo.guardar(leerCampos());
    if (r.guardado)
        mostrarUsuarios();
    // Comes after the redraw, which may move the focus itself through prepararNuevo(); the box
    // named by the model has the last word.
    enfocar(r.foco);
    TextCedula->Limpiar();
}

void FrmAcceso::btnEliminar_Click()
{
    // The list is read from the model again only after a deletion that took place; otherwise the
    // screen does not change.
    if (m_modelo.eliminar())
        mostrarUsuarios();
}

void FrmAcceso::Command10_Click()
{
    // Acts on the user the model holds, not on what is typed in the boxes.
    m_modelo.inicializarClave();
}

void FrmAcceso::cmdAsignarClave_Click()
{
    // Without a chosen user there is no name for the prompt, so the input box is skipped and the
    // model is called at once.
    if (!m_modelo.hayUsuario()) {
        m_modelo.asignarClave(QString());
        return;
    }
    const QString clave = dlgInputBox::InputBox(
        QStringLiteral("Nueva clave de %1 (de 4 a 10 dígitos)").arg(m_modelo.registro().nombre),
        QStringLiteral("Asignar Clave"));
    if (!clave.isEmpty())
        m_modelo.asignarClave(clave);
}

void FrmAcceso::CommandImagen_Click()
{
    const QString ruta = SelectorArchivo::actual().abrir(
        this, QStringLiteral("Abrir Imagen"),
        QStringLiteral("Imágenes Bmp,Gif, Jpg)|*.bmp,*.gif,*.jpg,*jpeg|Todos|*.*"));
    // Only the photo is redrawn. A call to mostrarCampos() here would replace text typed but not
    // yet saved with the model's values.
    if (m_modelo.cargarImagen(ruta))
        mostrarFoto();
}
