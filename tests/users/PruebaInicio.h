#pragma once

#include "PruebaUsuarios.h"

#include "app/PantallasMenu.h"

#include "foundation/base/Procesos.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/station/Instalacion.h"
#include "screens/users/FrmClave.h"
#include "screens/users/Frmmesero.h"
#include "screens/users/TablaOpciones.h"
#include "settings/VariablesGlobales.h"
#include "ui/shell/FinPrograma.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/dlgInputBox.h"
#include "users/ServiciosInicio.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// The day's sales, the catalogue size and the clock-in, as the test sets them.
class ServiciosFalsos : public ServiciosInicio
{
public:
    double totalVentas() override { return ventas; }
    int cantidadProductosRegistrados() override { return productos; }
    void setIngreso() override
    {
        if (fallaIngreso)
            throw DatabaseError(5, "database is locked");
        ++ingresos;
    }

    bool fallaIngreso = false;
    double ventas = 0;
    int productos = 0;
    int ingresos = 0;
};

// Outside programs: which are running, and which the program started.
class ProcesosFalsos : public Procesos
{
public:
    bool enEjecucion(const QString& nombre) override
    {
        for (const QString& p : corriendo)
            if (mismoNombre(p, nombre))
                return true;
        return false;
    }
    bool terminar(const QString&) override { return false; }
    bool iniciar(const QString& ruta) override
    {
        iniciados << ruta;
        return true;
    }

    QStringList corriendo;
    QStringList iniciados;
};

// The start screen on the whole schema, on a pinned clock (14 March 2026, 14:35) whose date is the
// business date, with a cashier (101 / 2580), a user whose profile grants nothing (102 / 5555) and
// the administrator past their first login: the seeded key 0011234 opens only the password change,
// so here the administrator has chosen 8642 (kAdministrador).
// Profiles start without grants unless the fixture keeps those of a new database.
class PruebaInicio : public PruebaUsuarios
{
protected:
    static constexpr const char* kAdministrador = "0018642";

    virtual bool conDerechosIniciales() const { return false; }
    void SetUp() override
    {
        PruebaUsuarios::SetUp();
        if (!conDerechosIniciales())
            sinDerechosIniciales();
        PantallasMenu::registrar(); // as the program does before its start screen
        NombreEstablecimiento = "La Terraza";
        TipoEstacion.clear();
        Reloj::fijar(QDateTime(QDate(2026, 3, 14), QTime(14, 35, 10)));
        FechaSistemaDia = QDate(2026, 3, 14);
        conn().comando(
            "UPDATE Comandas SET Fecha = '2026-03-14' WHERE NombreProducto = 'Registro de Control'");
        usuario(501, 101, "ANA PEREZ", "2580", "CAJERO", "CAJERO");
        usuario(502, 102, "BETO", "5555", "NEGADO", "MESERO");
        conn().comando("UPDATE PW SET pw = '8642' WHERE IdEmpleado = 1");
        ServiciosInicio::vincular(&servicios);
        Procesos::vincular(&procesos);
        FinPrograma::vincular([this] { ++finPrograma; });
    }
    void TearDown() override
    {
        if (pantalla)
            for (const TablaOpciones::Fila& f : TablaOpciones::filas())
                delete pantalla->pantallaAbierta(f.pantalla);
        pantalla.reset();
        dlgInputBox::vincularRespuesta({});
        FinPrograma::vincular({});
        Procesos::vincular(nullptr);
        ServiciosInicio::vincular(nullptr);
        Reloj::fijar(QDateTime());
        TipoEstacion.clear();
        PruebaUsuarios::TearDown();
    }

    // The start screen, shown and past its load (whose date check is then forgotten).
    Frmmesero& inicio()
    {
        if (!pantalla) {
            pantalla = std::make_unique<Frmmesero>();
            pantalla->resize(1024, 768);
            pantalla->show();
            QCoreApplication::processEvents();
            mensajes.mensajes.clear();
        }
        return *pantalla;
    }
    template <typename T> T* control(const char* nombre)
    {
        T* c = inicio().findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    QLineEdit* caja() { return control<TextValidador>("Txtpw")->TextPrincipal(); }
    // Types the text one character at a time, as a person does.
    void teclear(const QString& texto) { QTest::keyClicks(caja(), texto); }
    bool conectado() const { return !UsuarioActual.nombre().isEmpty(); }
    // A user's first login with the initial password: the password change opens, takes the new one
    // twice and is closed. The new key, or an empty text when no password change opened.
    QString clavePropia(const QString& inicial, const QString& nueva)
    {
        teclear(inicial);
        FrmClave* cambio = inicio().findChild<FrmClave*>();
        if (!cambio) {
            ADD_FAILURE() << "sin cambio de clave para " << inicial.toStdString();
            return QString();
        }
        // The password panel's own keypad is the only one showing: the start keypad under it hides.
        EXPECT_FALSE(control<QWidget>("kpdClave")->isVisible());
        for (const char* caja : {"Txt1", "Txt2"}) {
            QTest::keyClicks(cambio->findChild<QLineEdit*>(caja), nueva);
            QTest::mouseClick(cambio->findChild<QPushButton*>("Cmdcl"), Qt::LeftButton);
        }
        cambio->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(control<QWidget>("kpdClave")->isVisible());
        return inicial.chopped(4) + nueva;
    }

    static QStringList captions(MatrizBotones* m)
    {
        QStringList r;
        if (m->isVisible())
            for (int i = 0; i < m->NumeroElementos(); ++i)
                r << m->Caption(i);
        return r;
    }
    QStringList menu() { return captions(control<MatrizBotones>("frmBotones")); }
    QStringList subMenu() { return captions(control<MatrizBotones>("frmSubMenu")); }
    // Button i of a menu matrix (the buttons of an earlier layout may still wait for deletion).
    BotonTactil* boton(const char* nombreMatriz, int i)
    {
        for (BotonTactil* b : control<MatrizBotones>(nombreMatriz)
                                  ->findChildren<BotonTactil*>(QStringLiteral("BtnMenu2(%1)").arg(i)))
            if (b->isVisible())
                return b;
        return nullptr;
    }
    // Presses the menu button with that caption.
    void pulsar(const char* nombreMatriz, const QString& caption)
    {
        auto* m = control<MatrizBotones>(nombreMatriz);
        for (int i = 0; i < m->NumeroElementos(); ++i)
            if (m->Caption(i) == caption) {
                BotonTactil* b = boton(nombreMatriz, i);
                ASSERT_NE(b, nullptr);
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no hay botón " << caption.toStdString();
    }

    ServiciosFalsos servicios;
    ProcesosFalsos procesos;
    int finPrograma = 0;
    std::unique_ptr<Frmmesero> pantalla;
};

// Puts a stand-in in place of a screen for one test.
class PantallaSustituta
{
public:
    explicit PantallaSustituta(const QString& nombre)
        : m_nombre(nombre), m_anterior(TablaOpciones::reemplazar(nombre, [this] {
              auto* w = new QWidget;
              w->setObjectName(m_nombre + QStringLiteral("Sustituta"));
              ++creadas;
              return w;
          }))
    {
    }
    ~PantallaSustituta() { TablaOpciones::reemplazar(m_nombre, m_anterior); }

    int creadas = 0;

private:
    QString m_nombre;
    TablaOpciones::Fabrica m_anterior;
};
