-- Version 29: the account map holds every row the voucher through it asks for. Before, a new
-- database's map was empty and the voucher refused to run until the owner typed each row. A row the
-- map already has (any letter case) is left as the owner entered it; a concept of two rows (the
-- tips: the drawer or the bank, then what is owed on) gets both only when it has none.
INSERT INTO XX0101 (Concepto, Detalle, CodigoContable)
SELECT N.Concepto, N.Detalle, N.CodigoContable
FROM (SELECT 1 AS Orden, 'Compras y Gastos' AS Concepto, 'Efectivo' AS Detalle, '110505001' AS CodigoContable
      UNION ALL SELECT 2, 'Compras y Gastos', 'Tarjeta', '111005001'
      UNION ALL SELECT 3, 'Compras y Gastos', 'Crédito', '220101001'
      UNION ALL SELECT 4, 'Proveedores', 'Efectivo', '110505001'
      UNION ALL SELECT 5, 'Proveedores', 'Tarjeta', '111005001'
      UNION ALL SELECT 6, 'Ventas', 'Total Ventas', '414015001'
      UNION ALL SELECT 7, 'Ventas Efectivo', 'Efectivo', '110505001'
      UNION ALL SELECT 8, 'Ventas Tarjeta', 'Tarjeta', '111005001') N
WHERE NOT EXISTS (SELECT 1 FROM XX0101 M WHERE UPPER(TRIM(M.Concepto)) = UPPER(N.Concepto)
                  AND UPPER(TRIM(M.Detalle)) = UPPER(N.Detalle))
  AND (N.Detalle <> 'Total Ventas'
       OR NOT EXISTS (SELECT 1 FROM XX0101 M WHERE UPPER(TRIM(M.Detalle)) = 'TOTAL VENTAS'))
ORDER BY N.Orden;

INSERT INTO XX0101 (Concepto, Detalle, CodigoContable)
SELECT N.Concepto, N.Detalle, N.CodigoContable
FROM (SELECT 1 AS Orden, 'Propinas Efectivo' AS Concepto, 'Valor Recibido Efectivo' AS Detalle,
             '110505001' AS CodigoContable
      UNION ALL SELECT 2, 'Propinas Efectivo', 'Valor Recibido Efectivo', '237095001'
      UNION ALL SELECT 3, 'Propinas Tarjeta', 'Valor Recibido Tarjeta', '111005001'
      UNION ALL SELECT 4, 'Propinas Tarjeta', 'Valor Recibido Tarjeta', '237095001') N
WHERE NOT EXISTS (SELECT 1 FROM XX0101 M WHERE UPPER(TRIM(M.Concepto)) = UPPER(N.Concepto))
ORDER BY N.Orden;
