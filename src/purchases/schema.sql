-- Purchases, expenses and cash transfers of the open business day.
-- Money is in pesos; dates are ISO text ('yyyy-MM-dd'), times 'HH:mm:ss'.
-- COMANCYG is replicated to the central server field by field (outbox table code 9),
-- and the day close copies it into the closed-day history: its column order must not change.

-- Sign of Valor by Concepto: "Compras y Gastos" lines are positive and their withholdings
-- ("RETENCION FUENTE", "RETENCION ICA") negative; "Traslado Efectivo" and "Pago Proveedores"
-- are positive when money comes into the drawer and negative when it leaves.
-- IdMesa is "87" on purchases, expenses, transfers and sales discounts, "88" on settlements.
-- Imp is the line total with tax, ImpVr its tax, so the taxable base is |Imp - ImpVr|.
-- Tercero is the supplier's idTercero as text ("0" when none); CodigoC the nine-digit account.
-- The row named "Registro de Control" is the table's control row: the day close keeps it.
-- COMANCYG: every money movement of the open day that is not a sale line (purchase and expense lines, withholdings, cash transfers, supplier and account payments, sales discounts and withholdings).
CREATE TABLE COMANCYG (
    IdComanda @IDENTITY@,
    IdMesa TEXT,
    NombreProducto TEXT,
    Cantidad DOUBLE PRECISION,
    Medida TEXT,
    Valor DOUBLE PRECISION,
    Fecha TEXT,
    Hora TEXT,
    Mesero TEXT,
    Especie TEXT,
    Estado TEXT,
    IdFactura TEXT,
    Concepto TEXT,
    ok TEXT,
    IdProducto INTEGER DEFAULT 0,
    Detalle TEXT,
    Imp DOUBLE PRECISION DEFAULT 0,
    Codigo BIGINT,
    ImpX TEXT,
    ImpVr DOUBLE PRECISION DEFAULT 0,
    CantidadRegistro DOUBLE PRECISION,
    MedidaRegistro TEXT,
    CodigoC TEXT,
    CodigoAB TEXT,
    Tercero TEXT,
    usuario TEXT
);

CREATE INDEX ix_COMANCYG_Concepto_Especie ON COMANCYG (Concepto, Especie);
CREATE INDEX ix_COMANCYG_IdFactura_Tercero ON COMANCYG (IdFactura, Tercero);
CREATE INDEX ix_COMANCYG_NombreProducto ON COMANCYG (NombreProducto);
-- An invoice's discount or withholding entry, before every entry of that name in the day.
CREATE INDEX ix_COMANCYG_IdFactura_NombreProducto ON COMANCYG (IdFactura, NombreProducto);
CREATE INDEX ix_COMANCYG_CodigoAB ON COMANCYG (CodigoAB);
CREATE INDEX ix_COMANCYG_Mesero ON COMANCYG (Mesero);

-- Quantity of each ingredient bought in the open day, as the stock balances screen adds it to
-- the balance at the last close. Withholding rows carry the code "0" and expense concepts have
-- no ingredient code, so only purchase lines of real ingredient codes (longer than the
-- four-character category prefix) count. Quantities are in the unit the line was bought in.
-- The day's purchases are in two places: the lines still in COMANCYG, and the lines a partial
-- close has already summarised into the sales history Rvent ("Compras y Gastos" rows under the
-- ingredient code, dated the business date) before emptying COMANCYG. The business date is the
-- date of the order table's control row, the same the program loads as its business date; the
-- final close moves it on, so older days' history rows never count.
-- COMPRASHOY: quantity purchased per ingredient code in the open business day (codigo, Compra).
CREATE VIEW COMPRASHOY AS
SELECT D.codigo AS codigo, SUM(D.Compra) AS Compra
FROM (SELECT CodigoAB AS codigo, Cantidad AS Compra
      FROM COMANCYG
      WHERE Concepto = 'Compras y Gastos' AND CodigoAB IS NOT NULL AND LENGTH(CodigoAB) > 4
      UNION ALL
      SELECT R.Codigo, R.Cantidad
      FROM Rvent R
      WHERE R.Concepto = 'Compras y Gastos' AND R.Codigo IS NOT NULL AND LENGTH(R.Codigo) > 4
        AND SUBSTR(R.Fecha, 1, 10) = (SELECT SUBSTR(C.Fecha, 1, 10) FROM Comandas C
                                      WHERE C.NombreProducto = 'Registro de Control'
                                      ORDER BY C.IdComanda LIMIT 1)) D
GROUP BY D.codigo;
