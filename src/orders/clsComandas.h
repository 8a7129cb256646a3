#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QVariant>

// One row of the order table as a value: an order line built by the order-taking screen or the
// remote replay, or a pending line handed to the kitchen monitor. Plain values, no checks and no
// database access. The properties are also reachable by name (setPropiedad / propiedad) because
// screens fill lines column by column from their grids.
class clsComandas
{
    Q_GADGET
    Q_PROPERTY(double descuento READ descuento WRITE setDescuento)
    Q_PROPERTY(qint32 idComandServer READ idComandServer WRITE setIdComandServer)
    Q_PROPERTY(double cantidad READ cantidad WRITE setCantidad)
    Q_PROPERTY(QString CodigoAB READ CodigoAB WRITE setCodigoAB)
    Q_PROPERTY(QString idmesa READ idmesa WRITE setIdmesa)
    Q_PROPERTY(qint32 id READ id WRITE setId)
    Q_PROPERTY(QString NombreProducto READ NombreProducto WRITE setNombreProducto)
    Q_PROPERTY(double valor READ valor WRITE setValor)
    Q_PROPERTY(QDate Fecha READ Fecha WRITE setFecha)
    Q_PROPERTY(QString Hora READ Hora WRITE setHora)
    Q_PROPERTY(QString Mesero READ Mesero WRITE setMesero)
    Q_PROPERTY(QString nick READ nick WRITE setNick)
    Q_PROPERTY(QString especie READ especie WRITE setEspecie)
    Q_PROPERTY(QString estado READ estado WRITE setEstado)
    Q_PROPERTY(QString idFactura READ idFactura WRITE setIdFactura)
    Q_PROPERTY(QString Concepto READ Concepto WRITE setConcepto)
    Q_PROPERTY(QString ok READ ok WRITE setOk)
    Q_PROPERTY(QString despCoc READ despCoc WRITE setDespCoc)
    Q_PROPERTY(QString desp READ desp WRITE setDesp)
    Q_PROPERTY(int IdProducto READ IdProducto WRITE setIdProducto)
    Q_PROPERTY(QString Detalle READ Detalle WRITE setDetalle)
    Q_PROPERTY(QString Detalle1 READ Detalle1 WRITE setDetalle1)
    Q_PROPERTY(QString Detalle2 READ Detalle2 WRITE setDetalle2)
    Q_PROPERTY(int Tdc READ Tdc WRITE setTdc)
    Q_PROPERTY(int Tdm READ Tdm WRITE setTdm)
    Q_PROPERTY(QString Negocio READ Negocio WRITE setNegocio)
    Q_PROPERTY(QString ImpX READ ImpX WRITE setImpX)
    Q_PROPERTY(double ImpVr READ ImpVr WRITE setImpVr)
    Q_PROPERTY(double BImp READ BImp WRITE setBImp)
    Q_PROPERTY(QString tercero READ tercero WRITE setTercero)
    Q_PROPERTY(QString CodigoC READ CodigoC WRITE setCodigoC)

public:
    // The line discount (stored in Detalle1).
    double descuento() const { return m_descuento; }
    void setDescuento(double v) { m_descuento = v; }
    // On the order screen's lines: the grid row, which links the line to its side dishes.
    qint32 idComandServer() const { return m_idComandServer; }
    void setIdComandServer(qint32 v) { m_idComandServer = v; }
    // Units, negative on order lines.
    double cantidad() const { return m_cantidad; }
    void setCantidad(double v) { m_cantidad = v; }
    QString CodigoAB() const { return m_CodigoAB; }
    void setCodigoAB(const QString& v) { m_CodigoAB = v; }
    QString idmesa() const { return m_idmesa; }
    void setIdmesa(const QString& v) { m_idmesa = v; }
    // IdComanda.
    qint32 id() const { return m_id; }
    void setId(qint32 v) { m_id = v; }
    QString NombreProducto() const { return m_NombreProducto; }
    void setNombreProducto(const QString& v) { m_NombreProducto = v; }
    double valor() const { return m_valor; }
    void setValor(double v) { m_valor = v; }
    QDate Fecha() const { return m_Fecha; }
    void setFecha(const QDate& v) { m_Fecha = v; }
    QString Hora() const { return m_Hora; }
    void setHora(const QString& v) { m_Hora = v; }
    QString Mesero() const { return m_Mesero; }
    void setMesero(const QString& v) { m_Mesero = v; }
    QString nick() const { return m_nick; }
    void setNick(const QString& v) { m_nick = v; }
    QString especie() const { return m_especie; }
    void setEspecie(const QString& v) { m_especie = v; }
    QString estado() const { return m_estado; }
    void setEstado(const QString& v) { m_estado = v; }
    QString idFactura() const { return m_idFactura; }
    void setIdFactura(const QString& v) { m_idFactura = v; }
    QString Concepto() const { return m_Concepto; }
    void setConcepto(const QString& v) { m_Concepto = v; }
    QString ok() const { return m_ok; }
    void setOk(const QString& v) { m_ok = v; }
    QString despCoc() const { return m_despCoc; }
    void setDespCoc(const QString& v) { m_despCoc = v; }
    QString desp() const { return m_desp; }
    void setDesp(const QString& v) { m_desp = v; }
    // Order time in minutes of the service day.
    int IdProducto() const { return m_IdProducto; }
    void setIdProducto(int v) { m_IdProducto = v; }
    QString Detalle() const { return m_Detalle; }
    void setDetalle(const QString& v) { m_Detalle = v; }
    QString Detalle1() const { return m_Detalle1; }
    void setDetalle1(const QString& v) { m_Detalle1 = v; }
    QString Detalle2() const { return m_Detalle2; }
    void setDetalle2(const QString& v) { m_Detalle2 = v; }
    int Tdc() const { return m_Tdc; }
    void setTdc(int v) { m_Tdc = v; }
    int Tdm() const { return m_Tdm; }
    void setTdm(int v) { m_Tdm = v; }
    QString Negocio() const { return m_Negocio; }
    void setNegocio(const QString& v) { m_Negocio = v; }
    QString ImpX() const { return m_ImpX; }
    void setImpX(const QString& v) { m_ImpX = v; }
    double ImpVr() const { return m_ImpVr; }
    void setImpVr(double v) { m_ImpVr = v; }
    double BImp() const { return m_BImp; }
    void setBImp(double v) { m_BImp = v; }
    QString tercero() const { return m_tercero; }
    void setTercero(const QString& v) { m_tercero = v; }
    // Not stored in the order table.
    QString CodigoC() const { return m_CodigoC; }
    void setCodigoC(const QString& v) { m_CodigoC = v; }

    // A property by its name (exact spelling); false when there is no such property or the value
    // cannot be converted to its type.
    bool setPropiedad(const char* nombre, const QVariant& valor);
    QVariant propiedad(const char* nombre) const;

private:
    double m_descuento = 0.0;
    qint32 m_idComandServer = 0;
    double m_cantidad = 0.0;
    QString m_CodigoAB;
    QString m_idmesa;
    qint32 m_id = 0;
    QString m_NombreProducto;
    double m_valor = 0.0;
    QDate m_Fecha;
    QString m_Hora;
    QString m_Mesero;
    QString m_nick;
    QString m_especie;
    QString m_estado;
    QString m_idFactura;
    QString m_Concepto;
    QString m_ok;
    QString m_despCoc;
    QString m_desp;
    int m_IdProducto = 0;
    QString m_Detalle;
    QString m_Detalle1;
    QString m_Detalle2;
    int m_Tdc = 0;
    int m_Tdm = 0;
    QString m_Negocio;
    QString m_ImpX;
    double m_ImpVr = 0.0;
    double m_BImp = 0.0;
    QString m_tercero;
    QString m_CodigoC;
};
