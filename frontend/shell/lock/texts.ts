// The lock's texts.
import { RESET_FILE_NAME } from './resetFile';

export const lockTexts = {
  brand: 'TAVLO',
  askPin: 'Introduce tu PIN',
  askPassword: 'Introduce tu contraseña',
  passwordPlaceholder: 'Contraseña',
  enter: 'Entrar',
  wrongCode: 'Código incorrecto',
  blocked: (seconds: number) => `Demasiados intentos. Espera ${seconds} s.`,
  forgot: '¿Has olvidado el código?',
  recoveryIntro: 'Usa el código de recuperación que se mostró al activar el bloqueo',
  recoveryIntroHello: ' o confirma que eres tú con Windows Hello',
  recoveryIntroEnd: '. Se quitará el bloqueo y podrás poner uno nuevo en Ajustes.',
  recoveryPlaceholder: 'XXXX-XXXX-XXXX-XXXX',
  enterWithRecovery: 'Entrar con el código de recuperación',
  wrongRecovery: 'Código de recuperación incorrecto',
  confirmHello: 'Confirmar con Windows Hello',
  nothingOfThis: 'No tengo nada de esto',
  lastResortStart:
    // On Linux the proof is owning this system user's files, so the text names the system user.
    'Último recurso: demuestra que eres el dueño de este usuario del sistema. Abre la carpeta de datos de Tavlo, crea dentro un archivo de texto llamado ',
  lastResortMiddle: ' y pulsa ',
  lastResortEnd: '. Se quitará el bloqueo; tus datos no se tocan.',
  openFolder: 'Abrir la carpeta',
  check: 'Comprobar',
  resetFileMissing: `No encuentro "${RESET_FILE_NAME}" en la carpeta de datos.`,
  useHello: 'Usar Windows Hello',
  lockRemovedTitle: 'Bloqueo desactivado',
  lockRemovedMessage: 'Pon un código nuevo en Ajustes → Acceso.',
} as const;

/** Errors of the settings' code forms. */
export const accessTexts = {
  pinShape: 'El PIN debe tener de 4 a 8 cifras',
  passwordShort: 'La contraseña debe tener al menos 6 caracteres',
  mismatch: 'Los dos códigos no coinciden',
  wrongCurrentPin: 'El PIN actual no es correcto',
  wrongCurrentPassword: 'La contraseña actual no es correcta',
} as const;
