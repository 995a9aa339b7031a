import { notifications } from '@mantine/notifications';

/** A red notification; the host's texts come as strings, our own failures read "Error: " and their message. */
export function showFailure(title: string, error: unknown): void {
  notifications.show({ color: 'red', title, message: typeof error === 'string' ? error : String(error) });
}

/** An orange notification for a refusal. */
export function showRefusal(title: string, message: string): void {
  notifications.show({ color: 'orange', title, message });
}
