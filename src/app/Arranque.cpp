#include "app/Arranque.h"

#include "app/AperturaEstacion.h"
#include "app/CierreCaja.h"
#include "app/DialogosPagoPrograma.h"
#include "app/FuentesPrograma.h"
#include "app/InformesHistorico.h"
#include "app/LibrosDocumentos.h"
#include "app/LineaComandos.h"
#include "app/PantallasMenu.h"
#include "catalogue/DAO_Productos.h"
#include "foundation/base/OcultarClave.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/CompactadorBD.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/VigiaServidor.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/station/Instalacion.h"
#include "foundation/station/InstanciaUnica.h"
#include "ordering/DAO_Zonas.h"
#include "ordering/ListasMapa.h"
#include "printing/ImpresionEstacion.h"
#include "printing/ImpresionOficina.h"
#include "printing/imprimir.h"
#include "screens/ordering/FrmPDA.h"
#include "screens/users/Frmmesero.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/dlgCompactarBd.h"
#include "ui/touch/AvisoEspera.h"
#include "ui/touch/CajasTactiles.h"
#include "ui/touch/DialogosTactiles.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/FiltroRueda.h"
#include "ui/touch/GuardaTrasEleccion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace Arranque {

namespace {

const QString kTitulo = QStringLiteral("BrivantaPOS");

// A message of the start-up, before the touch dialogs are bound, shown in the system's box; one that
// stops the station is also logged, for support to read where nobody saw the screen.
void avisarAlArrancar(QMessageBox::Icon icono, const QString& texto)
{
    if (icono == QMessageBox::Critical)
        qCritical().noquote() << texto;
    cajaAlArrancar(icono, texto)->exec();
}

// The work that waits until the start screen is on screen: the second settings group, the zones of
// the table map, the selling catalogue and, on a main station, the tablet relay (hidden, living as
// long as the main window).
void precargar(QWidget* principal)
{
    try {
        DAO_XX0100().VariablesEntorno2();
    } catch (const DatabaseError& e) {
        avisarAlArrancar(QMessageBox::Critical, e.text());
    }
    try {
        ListaZonas = DAO_Zonas().getZonas();
    } catch (const DatabaseError& e) {
        avisarAlArrancar(QMessageBox::Critical, e.text());
    }
    // The retail mode sells from its own screens and never reads the selling catalogue.
    if (ModoFuncionamiento != 4) {
        try {
            DAO_Productos().CargarListaProductosVenta();
        } catch (const DatabaseError& e) {
            avisarAlArrancar(QMessageBox::Critical, e.text());
        }
    }
    if (RelevoTablet::correEnEstaEstacion())
        new FrmPDA(principal);
}

} // namespace

std::unique_ptr<QMessageBox> cajaAlArrancar(QMessageBox::Icon icono, const QString& texto)
{
    auto caja = std::make_unique<QMessageBox>(icono, kTitulo, OcultarClave::enTexto(texto), QMessageBox::Ok);
    // The system's own button says "OK" whatever the machine's language.
    QAbstractButton* aceptar = caja->button(QMessageBox::Ok);
    aceptar->setText(QStringLiteral("Aceptar"));
    aceptar->setMinimumSize(96, EstiloTactil::kLadoMinimo);
    return caja;
}

bool esOpcionSinPantalla(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--"))
            return true;
    return false;
}

int atenderOpcion(QCoreApplication& app)
{
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    int codigo = 2;
    if (!LineaComandos::atender(app.arguments(), salida, errores, codigo))
        errores << "Opción desconocida\n" << LineaComandos::ayuda();
    return codigo;
}

QString tituloPrincipal(const QString& version, const QString& establecimiento, const QString& tipoEstacion)
{
    return QStringLiteral("BrivantaPOS / %1 - %2 (%3)").arg(version, establecimiento, tipoEstacion);
}

void vincularImpresiones()
{
    static ImpresionEstacion impresionEstacion;
    static ImpresionOficina impresionOficina;
    ImpresionComandas::vincular(&impresionEstacion);
    ImpresionCxPg::vincular(&impresionOficina);
    ImpresionEgresos::vincular(&impresionOficina);
    InformesHistorico::vincular();
    LibrosDocumentos::vincular();
    CierreCaja::vincular();
}

int ejecutar(QApplication& app)
{
    EstiloTactil::instalarEstiloDedos();
    CajasTactiles::instalar();
    DialogosTactiles::instalar();
    FiltroRueda::instalar();
    EnterEnCajas::instalar();
    GuardaTrasEleccion::instalar();
    AvisoEspera::instalar();
    DAO_XX0100::instalarCargadorImpresorasArea([] { return imprimir().CargarImpresorasArea(); });
    vincularImpresiones();
    DialogosPagoPantalla::vincular([](QWidget* dueno) { return std::make_unique<DialogosPagoPrograma>(dueno); });
    DialogosPedidoPantalla::vincular([](QWidget* dueno) { return std::make_unique<DialogosPedidoPrograma>(dueno); });
    const QString carpeta = Utilidades::RutaAplicacion();
    InstanciaUnica instancia(carpeta);
    if (!instancia.esLaPrimera()) {
        avisarAlArrancar(QMessageBox::Warning, instancia.motivoRechazo());
        return 0;
    }

    const ConfiguracionAcceso acceso = AperturaEstacion::leerAcceso(carpeta);
    acceso.aplicar();

    if (clsConnAdmin::motorDe(RutaBaseDatos) == MotorBD::SQLite && QFileInfo::exists(RutaBaseDatos) &&
        CompactadorBD::superaLimite(QFileInfo(RutaBaseDatos).size())) {
        dlgCompactarBd compactar;
        compactar.TipoProceso = -1;
        if (compactar.exec() == QDialog::Accepted)
            return 0;
    }

    AperturaEstacion apertura = AperturaEstacion::abrir(acceso, carpeta);
    for (const QString& aviso : apertura.avisos)
        avisarAlArrancar(QMessageBox::Warning, aviso);
    if (!apertura.conexion) {
        avisarAlArrancar(QMessageBox::Critical, apertura.error);
        return 1;
    }
    std::unique_ptr<clsConnAdmin> conexion = std::move(apertura.conexion);
    ConexionBD = conexion.get();
    try {
        DAO_XX0100().VariablesEntorno();
    } catch (const DatabaseError& e) {
        avisarAlArrancar(QMessageBox::Critical, e.text());
        return 1;
    }

    // A server that goes away and comes back is reconnected to without a touch.
    VigiaServidor vigia([] { return ConexionBD; });
    FuentesPrograma::instalar();
    PantallasMenu::registrar();
    MDIForm1 ventana;
    ventana.setWindowTitle(tituloPrincipal(QStringLiteral(BRIVANTA_VERSION), NombreEstablecimiento, TipoEstacion));
    ventana.cargarIcono(carpeta);
    // Without a window manager "maximised" means nothing: fill the screen explicitly as well.
    ventana.setGeometry(ventana.screen()->availableGeometry());
    ventana.showMaximized();
    Frmmesero::mostrarEn(ventana);
    QTimer::singleShot(300, &ventana, [&ventana] { precargar(&ventana); });

    const int resultado = app.exec();
    ConexionBD = nullptr;
    return resultado;
}

} // namespace Arranque
