// What the shell says when a view or the journal cannot be shown.

export const viewFailureTexts = {
  title: 'Esta vista no se ha podido mostrar',
  body: 'Ha ocurrido un error al dibujar esta pantalla. El resto de Tavlo sigue funcionando: elige otra vista en el menú o vuelve a intentarlo.',
  retry: 'Reintentar',
  toDashboard: 'Ir al panel',
} as const;

export const journalFailureTexts = {
  title: 'No se puede abrir el diario',
  body: (file: string) =>
    `Tavlo no ha podido leer el archivo "${file}" de la carpeta de datos. No se ha tocado: puedes copiarlo o restaurar una copia de seguridad en su lugar y volver a abrir Tavlo.`,
  openFolder: 'Abrir la carpeta de datos',
} as const;
