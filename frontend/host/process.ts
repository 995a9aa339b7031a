import { invoke } from './bridge';

/** Ends the program with `code`; the promise never settles when the host obeys. */
export const exit = (code: number) => invoke<never>('plugin:process|exit', { code });

export const restart = () => invoke<never>('plugin:process|restart');
