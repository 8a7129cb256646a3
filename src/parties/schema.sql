-- Customers, suppliers, running accounts and reservations.
-- Yes/no columns hold 0 or 1; dates are ISO text ('yyyy-MM-dd', moments 'yyyy-MM-dd HH:mm:ss').
-- Replicated tables (TERCEROS code 12, SUCYAGEN code 13, CXPG code 11) are copied to the
-- central server field by field, so their column order must not change.

-- Parties 1 and 2 are fixed system parties (reservation deposits, prepaid accounts) created by the seed.
-- Texts left blank at registration are stored as 'No Definido' ('No definido' for Persona,
-- 'No Definifo' for the telephones), so the readers never meet Null in them.
-- TERCEROS: every person or company the business deals with, with tax and contact data, credit limit and role flags.
CREATE TABLE TERCEROS (
    idTercero @IDENTITY@,
    IdDocumento TEXT,
    nombre TEXT,
    representante TEXT,
    TipoDocumento TEXT,
    Persona TEXT,
    GranContribuyente INTEGER DEFAULT 0,
    Autorretenedor INTEGER DEFAULT 0,
    regimen TEXT,
    Direccion TEXT,
    Ciudad TEXT,
    Telefono1 TEXT,
    Telefono2 TEXT,
    Mail TEXT,
    Sangre DOUBLE PRECISION,
    Comentarios TEXT,
    idCliente TEXT,
    Cupo DOUBLE PRECISION,
    FNacimiento TEXT,
    FIngreso TEXT,
    FRetiro TEXT,
    proveedor INTEGER DEFAULT 0,
    cliente INTEGER DEFAULT 0,
    empleado INTEGER DEFAULT 0,
    SOCIO INTEGER DEFAULT 0,
    OTRO INTEGER DEFAULT 0,
    SyA INTEGER DEFAULT 0
);

CREATE INDEX ix_TERCEROS_IdDocumento ON TERCEROS (IdDocumento);
CREATE INDEX ix_TERCEROS_nombre ON TERCEROS (nombre);
CREATE INDEX ix_TERCEROS_Telefono1 ON TERCEROS (Telefono1);

-- IdSyA is ten digits: the municipality code (first five, a PSYAG codigo) and the branch's
-- sequence within that party and municipality. Branches are found by Tercero (the party's document).
-- SUCYAGEN: branches and agencies of a party; the establishment's own branches carry the client key in idCliente.
CREATE TABLE SUCYAGEN (
    ID @IDENTITY@,
    idtercero INTEGER,
    Tercero TEXT,
    IdSyA TEXT,
    Nombre TEXT,
    Direccion TEXT,
    Telefono TEXT,
    idCliente TEXT
);

CREATE INDEX ix_SUCYAGEN_Tercero_IdSyA ON SUCYAGEN (Tercero, IdSyA);
CREATE INDEX ix_SUCYAGEN_idCliente ON SUCYAGEN (idCliente);
-- A branch code is given once per party; codes still empty (legacy rows) are not compared.
CREATE UNIQUE INDEX ux_SUCYAGEN_Tercero_IdSyA ON SUCYAGEN (Tercero, IdSyA) WHERE IdSyA <> '';

-- Reference data: the program reads it and never writes it.
-- PSYAG: municipalities with their five-digit code, name and department.
CREATE TABLE PSYAG (
    codigo TEXT PRIMARY KEY,
    NombreMunicipio TEXT,
    NombreDpto TEXT
);

CREATE INDEX ix_PSYAG_NombreMunicipio ON PSYAG (NombreMunicipio);

-- A supplier's withholding rates as its form keeps them: IcaP the industry-and-commerce rate per
-- thousand as typed (6,9), RteFteP the withholding at source as a fraction (2,5 % is 0.025). The
-- purchase proposes its withholdings from them. One row per party that has them; not replicated.
-- TasasTercero: the withholding rates of a supplier.
CREATE TABLE TasasTercero (
    idTercero INTEGER PRIMARY KEY,
    IcaP DOUBLE PRECISION NOT NULL,
    RteFteP DOUBLE PRECISION NOT NULL
);

-- Valor is signed: positive raises what the party owes the business ('Cuenta Por Cobrar'),
-- negative what the business owes the party ('Cuenta Por Pagar'). A party's balance is the
-- sum of Valor over its 'Pendiente' rows. IdProducto is the movement kind (ND, NC, Efectivo,
-- Tarjeta, Consignacion); Especie the settlement kind. Hora stays text ('HH:mm.ss'): the day
-- close reads and removes marker characters at its end. FechaPago is the agreed payment date
-- while pending and the settlement date once settled.
-- CXPG: the running-account ledger, one row per payable, receivable, note, deposit or payment of a party.
CREATE TABLE CXPG (
    IdComanda @IDENTITY@,
    IdEmpleado INTEGER,
    NombreProducto TEXT,
    Nombre TEXT,
    Cantidad INTEGER,
    Valor DOUBLE PRECISION,
    Fecha TEXT,
    Hora TEXT,
    Estado TEXT,
    Concepto TEXT,
    Ok TEXT,
    IdProducto TEXT,
    Supervisor TEXT,
    IdFactura TEXT,
    Codigo BIGINT,
    Tercero TEXT,
    FechaPago TEXT,
    Especie TEXT
);

CREATE INDEX ix_CXPG_IdEmpleado_Estado ON CXPG (IdEmpleado, Estado);
-- An invoice's rows of its day, before the day's rows of every invoice.
CREATE INDEX ix_CXPG_IdFactura_Fecha ON CXPG (IdFactura, Fecha);
CREATE INDEX ix_CXPG_Fecha ON CXPG (Fecha);
CREATE INDEX ix_CXPG_FechaPago ON CXPG (FechaPago);
CREATE INDEX ix_CXPG_Concepto ON CXPG (Concepto);
-- The notes not yet posted (their time marked with a closing "%%"), in the order the close posts them.
CREATE INDEX ix_CXPG_NotasSinAsentar ON CXPG (Concepto, NombreProducto, IdComanda)
    WHERE SUBSTR(Hora, LENGTH(Hora) - 1) = '%%';

-- IdCodigo is handed out as the highest stored id plus one. Fecha is the business date of
-- registration, "Fecha Reserva" the day reserved, Hora the reserved time as 'HH:mm:ss'.
-- The deposit's parts live in CXPG as payables of party 1 with IdFactura = IdCodigo.
-- RESERVAS: table reservations with their customer, day, time, people, tables and deposit.
CREATE TABLE RESERVAS (
    IdCodigo INTEGER PRIMARY KEY,
    Fecha TEXT,
    Nombre TEXT,
    Telefono TEXT,
    "Fecha Reserva" TEXT,
    Hora TEXT,
    Personas INTEGER,
    Mesa TEXT,
    Abono DOUBLE PRECISION,
    Detalles TEXT,
    Especie TEXT,
    Estado TEXT,
    IdTercero INTEGER
);

CREATE INDEX ix_RESERVAS_Fecha_Reserva ON RESERVAS ("Fecha Reserva");
CREATE INDEX ix_RESERVAS_Fecha ON RESERVAS (Fecha);
CREATE INDEX ix_RESERVAS_Estado ON RESERVAS (Estado);

-- A delivery customer is also a party (TERCEROS) and a person of the user table (PW) under the
-- same idTercero; name, document and photograph are read from PW, address and telephone from here.
-- Clientes: delivery customers with their delivery address, telephone and remarks.
CREATE TABLE Clientes (
    id @IDENTITY@,
    idTercero INTEGER,
    nombre TEXT,
    documento TEXT,
    Direccion TEXT,
    Telefono TEXT,
    Comentarios TEXT
);

CREATE INDEX ix_Clientes_idTercero ON Clientes (idTercero);
CREATE INDEX ix_Clientes_Telefono ON Clientes (Telefono);
CREATE INDEX ix_Clientes_documento ON Clientes (documento);

-- The balance of a prepaid account is kept in CXPG (party 2, concept tipo || ' - ' || enlace).
-- This table only logs the movements. Id is a surrogate key in insertion order.
-- PrePago: movements of prepaid accounts (wristbands '01', loyalty cards '02').
CREATE TABLE PrePago (
    tipo TEXT,
    enlace TEXT,
    Fecha TEXT,
    valor DOUBLE PRECISION,
    Usuario TEXT,
    especie TEXT,
    Id @IDENTITY@
);

CREATE INDEX ix_PrePago_tipo_enlace ON PrePago (tipo, enlace);

-- The same number may be used more than once. Hora is 'HH:mm'. Id is a surrogate key in insertion order.
-- VALERAS: uses of numbered vouchers of a voucher book, with the business date and time of use.
CREATE TABLE VALERAS (
    valera INTEGER,
    Hora TEXT,
    Fecha TEXT,
    Id @IDENTITY@
);

CREATE INDEX ix_VALERAS_Fecha_valera ON VALERAS (Fecha, valera);

-- preferenciasClientes: what each delivery customer has bought, one row per sale line of the
-- open day (Comandas) and of closed days (CONGEN), with the customer's telephone (Clientes)
-- and name (PW). The delivery dialog sums it by product for a telephone and a name.
-- Needs Comandas, CONGEN and PW, so it must be created after those tables.
CREATE VIEW preferenciasClientes AS
SELECT C.Telefono AS telefono, P.nombre AS nombre, K.NombreProducto AS Producto,
       K.Cantidad AS Cantidad, K.Valor AS Valor
FROM Comandas K
INNER JOIN Clientes C ON K.Tercero = CAST(C.idTercero AS TEXT)
INNER JOIN PW P ON P.IDTERCERO = C.idTercero
WHERE K.Concepto = 'Ventas'
UNION ALL
SELECT C.Telefono AS telefono, P.nombre AS nombre, H.NombreProducto AS Producto,
       H.Cantidad AS Cantidad, H.Valor AS Valor
FROM CONGEN H
INNER JOIN Clientes C ON H.Tercero = CAST(C.idTercero AS TEXT)
INNER JOIN PW P ON P.IDTERCERO = C.idTercero
WHERE H.Concepto = 'Ventas';
