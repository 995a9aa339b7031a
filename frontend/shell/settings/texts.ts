// Texts of the settings page that more than one file or a test reads.

export const settingsTitle = 'Ajustes';

export const accessSectionTexts = {
  title: 'Acceso',
  intro:
    'Pide un PIN o una contraseña al abrir Tavlo y, si quieres, tras un rato sin usarlo. Con Windows Hello entras con tu huella, tu cara o el PIN de Windows. Protege la entrada a la app; los archivos de datos del disco no se cifran.',
  pin: 'PIN',
  password: 'Contraseña',
  code: 'Código',
  newCode: 'Nuevo código',
  pinPlaceholder: '4 a 8 cifras',
  passwordPlaceholder: 'Mínimo 6 caracteres',
  repeat: 'Repítelo',
  activate: 'Activar',
  activeWith: (numeric: boolean, length: number) =>
    `Protección activada con ${numeric ? `PIN de ${length} cifras` : 'contraseña'}.`,
  hasRecovery: 'Tienes un código de recuperación por si lo olvidas.',
  noRecovery: 'No tienes código de recuperación: genera uno.',
  helloToo: ' Si lo olvidas, también puedes entrar con Windows Hello.',
  change: 'Cambiar código',
  newRecovery: 'Nuevo código de recuperación',
  remove: 'Quitar protección',
  currentPin: 'Tu PIN actual',
  currentPassword: 'Tu contraseña actual',
  currentDescription: 'Para confirmar que eres tú.',
  oldRecoveryStops: 'El código de recuperación anterior dejará de servir.',
  generate: 'Generar código nuevo',
  confirmHello: 'Confirmar con Windows Hello',
  cancel: 'Cancelar',
  removedTitle: 'Protección quitada',
  removedMessage: 'Tavlo ya no pedirá código al abrirse.',
  helloSwitch: 'Desbloquear también con Windows Hello',
  helloMissing: 'Windows Hello no está configurado en este PC',
  idleLabel: 'Bloquear tras un rato sin usarlo',
  recoveryTitle: 'Código de recuperación',
  recoveryText:
    'Si olvidas tu código, este te deja entrar. Apúntalo en papel o en tu gestor de contraseñas: no se volverá a mostrar. Si lo pierdes, puedes generar otro desde aquí mientras recuerdes tu código.',
  copy: 'Copiar',
  copied: 'Copiado',
  saved: 'Ya lo he guardado',
} as const;

export const idleChoices = [
  { value: '0', label: 'Nunca' },
  { value: '5', label: '5 minutos' },
  { value: '15', label: '15 minutos' },
  { value: '30', label: '30 minutos' },
  { value: '60', label: '1 hora' },
];

export const backupTexts = {
  title: 'Copia de seguridad',
  intro:
    'Tavlo guarda tu journal en este PC. Elige una carpeta y se copiará automáticamente cada 12 horas (las últimas 14 copias). Si eliges una carpeta de OneDrive, Google Drive o Dropbox, tendrás también copia en la nube.',
  lastCopy: ' · última copia ',
  never: 'nunca',
  notSet: 'Sin configurar',
  copyNow: 'Copiar ahora',
  choose: 'Elegir carpeta',
  change: 'Cambiar carpeta',
  doneTitle: 'Copia hecha',
  failedTitle: 'No se pudo hacer la copia',
} as const;

/** The message of a finished copy: the pictures it added, or just the journal. */
export const copiedMessage = (pictures: number) =>
  pictures > 0 ? `${pictures} capturas nuevas copiadas` : 'Journal copiado';

export const colorTexts = {
  title: 'Colores',
  demoNote:
    'En el modo demo se usan siempre los colores de Tavlo, con el acento dorado de la marca. Tus colores vuelven al salir de la demo.',
  intro: 'Ganancias, pérdidas y color de acento (menú, botones y tarjetas para compartir).',
  profit: 'Ganancia',
  loss: 'Pérdida',
  accent: 'Acento',
} as const;

/** The swatches of the three colour inputs, in order. */
export const colorSwatches = [
  '#20c997',
  '#2fb344',
  '#38d9a9',
  '#339af0',
  '#e9ecef',
  '#ff6b6b',
  '#e03131',
  '#f06595',
  '#ff922b',
  '#868e96',
  '#c9a84d',
  '#748ffc',
  '#9775fa',
  '#adb5bd',
];

export const tagTexts = {
  title: 'Etiquetas',
  ungrouped: 'Sin grupo',
  up: 'Subir',
  down: 'Bajar',
  scopeHint: 'Dónde aparece este grupo: en el resumen del día, en cada trade o en los dos',
  single: 'Solo una',
  singleHint:
    'Solo una etiqueta a la vez (p. ej. Dirección: alcista o bajista). Al dictar, Tavlo no añade una segunda si ya hay una.',
  deleteGroup: 'Borrar grupo',
  deleteGroupQuestion: (name: string) => `¿Borrar el grupo "${name}"? Sus etiquetas se mantienen, sin grupo.`,
  newGroupPlaceholder: 'Nuevo grupo, p. ej. Perfil de volumen',
  createGroup: 'Crear grupo',
  tagColor: 'Color de la etiqueta',
  gradientHint: 'Degradado: color del valor más bajo y del más alto',
  lowest: 'Valor más bajo',
  highest: 'Valor más alto',
  removeGradient: 'Quitar degradado',
  addGradient: '+ degradado',
  noGroup: 'Sin grupo',
  aliasesPlaceholder: 'También se dice…',
  aliasesHint:
    'Otras formas de decirla, separadas por comas. Al dictar una nota, Tavlo marca la etiqueta si dices su nombre o una de estas.',
  aliasesKnown: (forms: readonly string[]) => ` Ya reconoce: ${forms.join(', ')}.`,
  deleteTag: 'Borrar etiqueta',
  deleteTagQuestion: (name: string) => `¿Borrar la etiqueta "${name}"? Se quitará de todos los días y trades.`,
  newTagPlaceholder: 'Nueva etiqueta',
  exists: 'Ya existe',
  add: 'Añadir',
} as const;

export const kindOptions = [
  { value: 'text', label: 'Texto' },
  { value: 'number', label: 'Número' },
];

export const scopeOptions = [
  { value: 'day', label: 'Día' },
  { value: 'trade', label: 'Trade' },
  { value: 'both', label: 'Ambos' },
];

/** The gradient end a number tag gets with "+ degradado". */
export const GRADIENT_END = '#e03131';
