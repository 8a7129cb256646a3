#include "screens/users/FrmClave.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/shell/FinPrograma.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/xcKeypad.h"
#include "users/Dao_Pw.h"
#include "users/InicioSesion.h"
#include "users/clsUsuario.h"
#include "ui/touch/NumeroTactil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{

// What the start screen's keypad types: digits only.
const QRegularExpression kSoloDigitos(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]*")));

QString avisoCierre()
{
    return QStringLiteral(
        "El programa se cerrará: ábralo de nuevo e ingrese con su código y su nueva clave.");
}

QLineEdit* cajaClave(QWidget* padre, const char* nombre)
{
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(QString::fromLatin1(nombre));
    caja->setMaxLength(4);
    caja->setEchoMode(QLineEdit::Password);
    caja->setFont(Fuentes::crear(QStringLiteral("MS Sans Serif"), 12, true));
    caja->setAlignment(Qt::AlignCenter);
    caja->setStyleSheet(
        QStringLiteral("QLineEdit { lineedit-password-character: 42; border: 1px solid #7a8290;"
                       " border-radius: 4px; background: white; }"));
    caja->setMinimumSize(Twips::aPixeles(1200), EstiloTactil::kLadoMinimo);
    caja->setContextMenuPolicy(Qt::NoContextMenu);
    caja->setValidator(new QRegularExpressionValidator(kSoloDigitos, caja));
    // A key of digits: kept as typed, leading zeros and all.
    NumeroTactil::declararClase(caja, NumeroTexto::ClaseNumero::Clave);
    return caja;
}

const char* const kAviso[] = {
    "La Contraseña corresponde a cuatro numeros y ellos son su acceso a el sistema.",
    "Esta contraseña es personal e intrasferible, esta bajo su responsabilidad.",
    "La utilizacion indebida de esta contraseña es su responsabilidad.",
    "Para el ingreso al sistema necesitara de su codigo personal y su contraseña.",
    "Vigile su contraseña y no permita que otras personas la conzcan por que puede tener problemas.",
    "Cambie su contraseña regularmente.",
};

} // namespace

FrmClave::FrmClave(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("FrmClave"));
    setWindowTitle(QStringLiteral("Nueva Contraseña"));
    EstiloTactil::iconoPrincipal(this);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    const QFont letra = Fuentes::crear(QStringLiteral("Arial"), 11.25, true);
    Lbl1 = new QLabel(QStringLiteral("Nueva Contraseña"), this);
    Lbl1->setObjectName(QStringLiteral("Lbl1"));
    Lbl1->setFont(letra);
    Txt1 = cajaClave(this, "Txt1");
    Lbl2 = new QLabel(QStringLiteral("Repita  La Nueva Contraseña"), this);
    Lbl2->setObjectName(QStringLiteral("Lbl2"));
    Lbl2->setFont(letra);
    Lbl2->setAlignment(Qt::AlignCenter);
    Lbl2->setWordWrap(true);
    Txt2 = cajaClave(this, "Txt2");
    Cmdcl = new QPushButton(QStringLiteral("Aceptar"), this);
    Cmdcl->setObjectName(QStringLiteral("Cmdcl"));
    Cmdcl->setFont(Fuentes::crear(QStringLiteral("Arial"), 12, true));
    Cmdcl->setStyleSheet(EstiloTactil::hojaBoton());
    Cmdcl->setMinimumSize(Twips::aPixeles(1575), EstiloTactil::kLadoMinimo);
    Cmdcl->setAutoDefault(false);
    // The start screen's keypad, at the size it has there.
    kpdClave = new xcKeypad(this);
    kpdClave->setObjectName(QStringLiteral("kpdClave"));
    kpdClave->setFixedSize(Twips::tamano(2895, 3470).expandedTo(xcKeypad::tamanoMinimo()));

    QStringList frases;
    for (const char* f : kAviso)
        frases << QString::fromUtf8(f);
    Label1 = new QLabel(frases.join(QLatin1Char('\n')), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Fuentes::crear(QStringLiteral("Arial"), 11.25));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setMargin(Twips::aPixeles(105));
    Label1->setStyleSheet(
        QStringLiteral("QLabel { background: #1f4e9c; color: white; border-radius: 6px; }"));
    Label1->setFixedWidth(Twips::aPixeles(5175));

    auto* izquierda = new QGridLayout;
    izquierda->setColumnMinimumWidth(0, Twips::aPixeles(2400));
    izquierda->addWidget(Lbl1, 0, 0);
    izquierda->addWidget(Txt1, 1, 0, Qt::AlignHCenter);
    izquierda->addWidget(Lbl2, 2, 0);
    izquierda->addWidget(Txt2, 3, 0, Qt::AlignHCenter);
    izquierda->setRowStretch(4, 1);
    izquierda->addWidget(Cmdcl, 5, 0, Qt::AlignHCenter);
    izquierda->addWidget(BtnGeneral::cierre(this), 6, 0, Qt::AlignHCenter); // leaves the key as it was
    izquierda->setVerticalSpacing(Twips::aPixeles(120));
    auto* capas = new QHBoxLayout(this);
    capas->setContentsMargins(Twips::aPixeles(120), Twips::aPixeles(120), Twips::aPixeles(120),
                              Twips::aPixeles(120));
    capas->setSpacing(Twips::aPixeles(180));
    capas->addLayout(izquierda);
    capas->addWidget(kpdClave, 0, Qt::AlignTop);
    capas->addWidget(Label1);
    // As large as its parts need, the keypad's keys touch targets: well inside a 1024 x 768 screen.
    capas->setSizeConstraint(QLayout::SetFixedSize);

    Lbl2->hide();
    Txt2->hide();
    connect(Txt1, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_primera = t;
        m_paso = 1;
    });
    connect(Txt2, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_segunda = t;
        m_paso = 2;
    });
    connect(Cmdcl, &QPushButton::clicked, this, &FrmClave::Cmdcl_Click);
    connect(kpdClave, &xcKeypad::TeclaPulsada, this, &FrmClave::teclaPulsada);
    Txt1->setFocus();
}

QLineEdit* FrmClave::cajaVisible() const
{
    return Txt2->isVisibleTo(this) ? Txt2 : Txt1;
}

// A digit is typed into the box shown, "C" empties it and "Enter" is "Aceptar"; the comma types
// nothing, as no password holds one.
void FrmClave::teclaPulsada(QVariant& tecla)
{
    QLineEdit* caja = cajaVisible();
    if (tecla.typeId() == QMetaType::Short)
        caja->insert(QString::number(tecla.toInt()));
    else if (tecla.toString() == QLatin1String("Clear"))
        caja->clear();
    else if (tecla.toString() == QLatin1String("Sign"))
        Cmdcl->click();
    if (caja->isVisible())
        caja->setFocus();
}

void FrmClave::Reiniciar()
{
    Txt1->show();
    Txt1->clear();
    Txt2->clear();
    Txt2->hide();
    Lbl1->show();
    Lbl2->hide();
    Txt1->setFocus();
}

void FrmClave::Cmdcl_Click()
{
    if (m_paso == 1) {
        // A password whose key the start screen never looks up (a three-digit code and three
        // digits), or that it cannot type, would lock its owner out; one that others know (the
        // initial one) is no password of one's own.
        const QString clave = Dao_Pw::claveIngreso(UsuarioActual.IdEmpleado(), m_primera);
        if (!InicioSesion::claveInsegura(UsuarioActual.IdEmpleado(), m_primera) && m_primera.size() > 2 &&
            kSoloDigitos.match(m_primera).hasMatch() && InicioSesion::claveCompleta(clave)) {
            Txt1->hide();
            Lbl1->hide();
            Txt2->show();
            Lbl2->show();
            Txt2->setFocus();
        } else {
            ModuleMsg::MensajeAdvertencia(QStringLiteral("No es una Clave segura cambiela! "),
                                          NombreEstablecimiento);
            Reiniciar();
        }
        return;
    }
    if (m_segunda == m_primera && !m_primera.isEmpty()) {
        guardar();
        return;
    }
    noCambiada();
}

// The password stays as it was: the user is told and starts again from the first box.
void FrmClave::noCambiada()
{
    ModuleMsg::MensajeAdvertencia(UsuarioActual.nick() +
                                      QStringLiteral("  su Clave No se ha Cambiado reintente!  "),
                                  NombreEstablecimiento);
    Reiniciar();
    m_paso = 0;
}

// Only a password that really reached the user's row is announced as changed and ends the program;
// otherwise the user is told and may try again with the old password still valid.
void FrmClave::guardar()
{
    const QString anterior = UsuarioActual.pw();
    UsuarioActual.setPw(m_primera);
    bool guardada = false;
    try {
        guardada = UsuarioActual.Modificar();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    if (!guardada) {
        UsuarioActual.setPw(anterior);
        noCambiada();
        return;
    }
    // The program ends right after this message: it says so, and how to come back in.
    ModuleMsg::MensajeExito(UsuarioActual.nick() + QStringLiteral("  su Clave se ha cambiado con exito!  ") +
                                QLatin1Char('\n') + avisoCierre(),
                            NombreEstablecimiento);
    FinPrograma::terminar();
}
