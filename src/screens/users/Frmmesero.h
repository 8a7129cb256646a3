#pragma once

#include "users/MenuUsuario.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class CtlReloj;
class MDIForm1;
class MatrizBotones;
class QCalendarWidget;
class QFrame;
class QLabel;
class QPushButton;
class TextValidador;
class xcKeypad;

// The start screen, the first and last screen of every user: a key box that logs in by itself as
// the employee code and password are typed, then the user's photo and name in the top bar and the
// two-level touch menu built from the user's rights, whose captions open every module through
// EntrarOpcion. The footer shows the business date and the time. One instance lives as long as the
// program; other screens reach it through instancia().
class Frmmesero : public QWidget
{
    Q_OBJECT
public:
    explicit Frmmesero(QWidget* parent = nullptr);
    ~Frmmesero() override;

    // The program's start screen, or nullptr before it exists.
    static Frmmesero* instancia();
    // Creates the start screen inside the main window's screen area, maximised and without frame.
    static Frmmesero* mostrarEn(MDIForm1& ventana);

    // Warns when the computer's date does not match the business date (at load and after a login).
    void Fechando();
    // Shows the sub-menu or opens the screen of a menu caption, without waiting for it. A caption
    // whose screen is not part of the program yet, or that no row knows, tells the user so.
    void EntrarOpcion(const QString& caption);
    // Asks a master user for the extra code of the current minute; true when it is right.
    bool ValidarClaveAdicional();
    // Nobody logged in: the key box again, menu, photo and name hidden.
    void CerrarSesion();

    // The menu of the logged-in user: built at every login, then laid out.
    void ConstruirMenu();
    void MostrarMenu();
    void MostrarSubMenu(const QString& caption);
    const MapaMenu& MenuPrincipal() const { return m_menuPrincipal; }
    const QHash<QString, MapaMenu>& SubMenus() const { return m_subMenus; }

    // The footer's business date, read again from the order store.
    void RefrescarFecha();

    // The screen of that name while it is open (as the dispatcher opened it), else nullptr.
    QWidget* pantallaAbierta(const QString& nombre) const;

    // The focus goes to the sub-menu, else the top menu, else the key box, whichever is shown.
    void enfocar();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construirBarra(QWidget* raiz);
    QWidget* construirCuerpo();
    void construirPie(QWidget* raiz);

    void Cmdpw_Click();
    void claveNoValida(bool si);
    void cambiarClaveInicial();
    void IniciarSesion();
    void MostrarUsuario();
    void iniciarPedidoMesero();
    void Img_Click(int indice);
    void lblFechaSistem_Click();
    void teclaPulsada(QVariant& tecla);
    void llenarMatriz(MatrizBotones* matriz, const MapaMenu& mapa);
    QWidget* abrirPantalla(const QString& nombre, const QString& caption, bool ventanaPropia = false);
    void aviso(const QString& texto);

    QFrame* ptbMenu = nullptr;
    QLabel* Img[3] = {};
    QLabel* lblNombreUsuario = nullptr;
    QLabel* pctFotoEmpleado = nullptr;
    QWidget* m_cuerpo = nullptr;
    QWidget* m_centro = nullptr;
    QWidget* m_panelClave = nullptr;
    TextValidador* Txtpw = nullptr;
    QLabel* imgClave = nullptr;
    // Under the key box: says that a whole key matched nobody, and stays empty otherwise.
    QLabel* lblClaveNoValida = nullptr;
    QPushButton* Cmdpw = nullptr;
    // Hidden; opens the cash summary captions.
    QPushButton* Command2 = nullptr;
    xcKeypad* kpdClave = nullptr;
    MatrizBotones* frmBotones = nullptr;
    MatrizBotones* frmSubMenu = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* imgBg = nullptr;
    QFrame* pctFooter = nullptr;
    QLabel* lblFechaSistem = nullptr;
    QLabel* lblMensaje = nullptr;
    CtlReloj* TextHoraSistema = nullptr;
    QCalendarWidget* mvwFechaSistema = nullptr;

    MapaMenu m_menuPrincipal;
    QHash<QString, MapaMenu> m_subMenus;
    QHash<QString, QPointer<QWidget>> m_pantallas;
    bool m_cargada = false;
};
