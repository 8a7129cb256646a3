#pragma once

#include "foundation/net/clsHTTP.h"

#include <QDialog>
#include <QString>

class IntercambioHttp;
class QLabel;
class QPlainTextEdit;

// What the update request needs from the settings: the installation's client key and branch code
// (together the "idSyA" value) and where the local update service listens.
struct ParametrosActualizacion {
    QString ClaveCliente;
    QString CodigoSucursal;
    QString host = QStringLiteral("localhost");
    quint16 puerto = 80;
};

// Asks the local server-update service for this installation's data as soon as it is shown: posts
// "getdatos" with the client key and branch code to "/winsock/", shows every step of the exchange in
// its console, and checks that the reply's "dato" value is valid JSON. It writes nothing: the reply
// is only read, validated and shown. The user closes it with its "Cerrar" button.
class dlgActualizacionServidor : public QDialog
{
    Q_OBJECT
public:
    explicit dlgActualizacionServidor(const ParametrosActualizacion& parametros = ParametrosActualizacion(),
                                      QWidget* parent = nullptr);
    ~dlgActualizacionServidor() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void enviarPeticion();
    void manejarRespuesta(const QString& respuesta);
    void mostrarConsola(const QString& texto);

    ParametrosActualizacion m_parametros;
    clsHTTP m_http;
    QLabel* lblEstado;
    QPlainTextEdit* txtConsole;
    IntercambioHttp* wskConection;
};
