-- Users, access profiles and rights, the staff day schedule and the commission history.

-- A user logs in with the employee code followed by the password. Codes are handed out
-- from 101 up, so staff codes have three digits; the key is matched against the code
-- written with at least three digits (code 1 reads 001) followed by pw.
-- idTercero is the person's party row in TERCEROS and the key of the user.
-- nombre is stored in upper case and is what order, history and schedule rows carry as the
-- waiter or employee name. acceso names the access profile whose grants the user gets;
-- delivery customers registered as users carry "CLIENTE" in acceso and labor.
-- pw is plain text: new users and resets get 9397. Imagen is the photo (picture file bytes).
-- Actualiza is "X" after every write of the user store. Rows are replicated as table code 25
-- field by field, so the column order must not change.
-- PW: the users of the system, one row per person with an employee code and password.
CREATE TABLE PW (
    IdEmpleado INTEGER,
    idTercero INTEGER PRIMARY KEY,
    nombre TEXT,
    nick TEXT,
    Documento TEXT,
    acceso TEXT,
    labor TEXT,
    lugar TEXT,
    Base DOUBLE PRECISION,
    Fecha TEXT,
    Telefono TEXT,
    Direccion TEXT,
    pw TEXT,
    Imagen @BINARY@,
    Actualiza TEXT
);

CREATE INDEX ix_PW_IdEmpleado ON PW (IdEmpleado);
CREATE INDEX ix_PW_nombre ON PW (nombre);
CREATE INDEX ix_PW_acceso ON PW (acceso);

-- Profile names are stored in upper case; grants may carry the name as typed, and readers
-- compare profile names without regard to case.
-- ACCESOS: the access profiles, one row per profile name.
CREATE TABLE ACCESOS (
    acceso TEXT PRIMARY KEY
);

-- The program never writes the catalogue. FUNCION is what screens ask for and must be unique
-- among active rows; ENTIDAD is the menu area, granted as a whole when any of its active
-- functions is granted. Only rows with Activa = 1 take part in rights.
-- FUNCIONES: the catalogue of rights, one row per function with its entity.
CREATE TABLE FUNCIONES (
    ID INTEGER PRIMARY KEY,
    ENTIDAD TEXT,
    FUNCION TEXT,
    Activa INTEGER
);

CREATE INDEX ix_FUNCIONES_ENTIDAD ON FUNCIONES (ENTIDAD);

-- A profile's grants are replaced as a whole: all its rows are deleted and the ticked
-- functions inserted again (profile name, function id, in that order).
-- Acceso-Funcion: the functions granted to each access profile, one row per grant.
CREATE TABLE "Acceso-Funcion" (
    ACCESO TEXT,
    IDFUNCION INTEGER
);

CREATE INDEX ix_AccesoFuncion_ACCESO ON "Acceso-Funcion" (ACCESO);
CREATE INDEX ix_AccesoFuncion_IDFUNCION ON "Acceso-Funcion" (IDFUNCION);

-- Every login on a station that is not a waiter terminal books the user on the service day:
-- the first login writes Entrada, later ones Salida and count in Accesos. The cashier's
-- attendance confirmation before the final close sets Confirmacion ("Si"/"No"), Detalle and
-- Dia "Cerrado", after which logins go to the next day; it also leaves a row with lugar "XX"
-- and no Entrada for the next day. The same table keeps one row per day named
-- "Meta Asignada" holding that day's sales goal in Comision.
-- Fecha is 'yyyy-MM-dd'; Entrada and Salida are 'HH:mm:ss'. Nombre is PW.nombre.
-- Rows are replicated as table code 15. Id is ours, so that a row read for update can be
-- written back; nothing joins on it.
-- Program: the staff day schedule, one row per employee and service day, plus the daily goal rows.
CREATE TABLE Program (
    Nombre TEXT,
    Fecha TEXT,
    Funcion TEXT,
    lugar TEXT,
    Entrada TEXT,
    Salida TEXT,
    Accesos INTEGER,
    Dia TEXT,
    Confirmacion TEXT,
    Detalle TEXT,
    Comision DOUBLE PRECISION,
    Id @IDENTITY@
);

CREATE INDEX ix_Program_Fecha ON Program (Fecha);
CREATE INDEX ix_Program_Nombre_Fecha ON Program (Nombre, Fecha);

-- Written at the day close from RendimientoEmpleado joined with PW by name; each close
-- appends a full snapshot and nothing is ever replaced. COMISION is the rate as a fraction
-- (0.1 = 10 %), TURNO the amount the employee earned on the line, VENTA cash plus card.
-- IDEMPLEADO is the employee's PW.idTercero; FECHA the business day, 'yyyy-MM-dd'.
-- Comisiones: the commission history, one row per employee, product line and closed day.
CREATE TABLE Comisiones (
    IDEMPLEADO INTEGER,
    EMPLEADO TEXT,
    NOMBREPRODUCTO TEXT,
    VENTA DOUBLE PRECISION,
    DESCUENTOS DOUBLE PRECISION,
    COMISION DOUBLE PRECISION,
    TURNO DOUBLE PRECISION,
    FECHA TEXT
);

CREATE INDEX ix_Comisiones_FECHA ON Comisiones (FECHA);
CREATE INDEX ix_Comisiones_IDEMPLEADO ON Comisiones (IDEMPLEADO);

-- The open business day's settled sale lines, one row per order line (Concepto 'Ventas',
-- Estado 'Cancelado'; the control row never counts): the order line id (IDCOMANDA), its invoice
-- (IDFACTURA), the employee who sold it as PW.nombre (MESERO), the product, the units as stored
-- (CNT), the line's value (VALOR) and the kind of payment its invoice stored (ESPECIE), the line
-- discount kept in Detalle1 (DESCUENTOS, 0 when it is not a number), the commission rate as a
-- fraction (COMISION) and what the employee earns on the line (TURNO = (VALOR - DESCUENTOS) *
-- COMISION). What kind of money paid the line is the reports' to tell, from its invoice's payments
-- (LineasPorClase), never from the kind's text.
-- One rate for every employee and product: the settings row 'Comision Empleados' holds it
-- as a percentage ('10' or '10,5' is 10 % or 10,5 %); a missing row or a value that is not a
-- number gives 0. The numeric checks keep PostgreSQL's cast from failing on stray text.
-- RendimientoEmpleado: the commission each employee earns on each settled sale line of the open day.
CREATE VIEW RendimientoEmpleado AS
SELECT L.IDCOMANDA, L.IDFACTURA, L.MESERO, L.NOMBREPRODUCTO, L.CNT, L.VALOR, L.ESPECIE, L.DESCUENTOS, L.COMISION,
       (L.VALOR - L.DESCUENTOS) * L.COMISION AS TURNO
FROM (
    SELECT C.IdComanda AS IDCOMANDA,
           C.idFactura AS IDFACTURA,
           C.Mesero AS MESERO,
           C.NombreProducto AS NOMBREPRODUCTO,
           C.Cantidad AS CNT,
           C.Valor AS VALOR,
           C.Especie AS ESPECIE,
           CASE WHEN TRIM(C.Detalle1) <> '' AND TRIM(C.Detalle1) <> '.'
                     AND LTRIM(TRIM(C.Detalle1), '0123456789.') = ''
                     AND LENGTH(C.Detalle1) - LENGTH(REPLACE(C.Detalle1, '.', '')) <= 1
                THEN CAST(TRIM(C.Detalle1) AS DOUBLE PRECISION) ELSE 0 END AS DESCUENTOS,
           T.TASA AS COMISION
    FROM Comandas AS C
    CROSS JOIN (
        SELECT COALESCE(MAX(CASE WHEN TRIM(DESCRIPCION) <> '' AND TRIM(DESCRIPCION) NOT IN ('.', ',')
                                      AND LTRIM(TRIM(DESCRIPCION), '0123456789.,') = ''
                                      AND LENGTH(DESCRIPCION)
                                          - LENGTH(REPLACE(REPLACE(DESCRIPCION, '.', ''), ',', '')) <= 1
                                 THEN CAST(REPLACE(TRIM(DESCRIPCION), ',', '.') AS DOUBLE PRECISION) / 100
                            END), 0) AS TASA
        FROM XX0100 WHERE NOMBRE = 'Comision Empleados'
    ) AS T
    WHERE C.Concepto = 'Ventas' AND C.Estado = 'Cancelado' AND C.NombreProducto <> 'Registro de Control'
) AS L;
