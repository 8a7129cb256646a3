-- Version 30: RendimientoEmpleado gives each sale line's value, invoice and stored kind of payment;
-- the reports tell what kind of money paid it from the invoice's payments, not from the kind's text.
DROP VIEW RendimientoEmpleado;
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
